// A label inside a phone settings card: subheadline, semibold, secondary.
import QtQuick
import Orvia

Text {
    id: label

    textFormat: Text.PlainText
    font.pixelSize: TextStyles.subheadline
    font.weight: Font.DemiBold
    color: label.ForegroundStyle.secondary
}
