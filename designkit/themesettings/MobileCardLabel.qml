// A label inside a phone settings card: subheadline, semibold, secondary.
import QtQuick
import Orvia.platform
import Orvia.theme

Text {
    id: label

    textFormat: Text.PlainText
    font.pixelSize: TextStyles.subheadline
    font.weight: Font.DemiBold
    color: label.ForegroundStyle.secondary
}
