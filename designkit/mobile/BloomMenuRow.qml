// One row of the bloom menu: a symbol in a 22-point column and the text, 190
// wide; the whole row takes the tap.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: row

    property string systemImage: ""
    // Shown verbatim.
    property string title: ""

    signal chosen()

    width: 190
    implicitHeight: Math.max(icon.implicitHeight, label.implicitHeight) + 20
    Accessible.role: Accessible.MenuItem
    Accessible.name: title
    Accessible.onPressAction: row.chosen()

    SymbolImage {
        id: icon
        x: 16
        width: 22
        anchors.verticalCenter: parent.verticalCenter
        name: row.systemImage
        size: TextStyles.callout
        color: row.ForegroundStyle.primary
    }
    Text {
        id: label
        x: 16 + 22 + 12
        width: 190 - x - 16 - 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.callout
        color: row.ForegroundStyle.primary
        elide: Text.ElideRight
    }
    TapHandler {
        onTapped: row.chosen()
    }
}
