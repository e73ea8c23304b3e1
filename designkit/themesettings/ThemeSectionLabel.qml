// A theme section's title: subheadline, semibold, secondary, in capitals
// with 0.5 pt tracking (the stored title keeps its case).
import QtQuick
import Orvia.platform
import Orvia.theme

Text {
    id: label

    property string title: ""

    text: title.toUpperCase()
    textFormat: Text.PlainText
    font.pixelSize: TextStyles.subheadline
    font.weight: Font.DemiBold
    font.letterSpacing: 0.5
    color: label.ForegroundStyle.secondary
    Accessible.role: Accessible.Heading
    Accessible.name: title
}
