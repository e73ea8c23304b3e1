// A titled group of bench controls: the title in upper case over the
// content, full width.
import QtQuick
import Orvia.theme

Column {
    id: section

    default property alias content: holder.data
    // Default "".
    property string title: ""

    spacing: 8

    Text {
        text: section.title.toUpperCase()
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.bold: true
        color: section.ForegroundStyle.secondary
    }
    Column {
        id: holder
        width: section.width
        spacing: 8
    }
}
