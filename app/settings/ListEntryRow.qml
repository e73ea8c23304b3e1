// One entry of an editable list in the settings form: its symbol, its text
// on one line cut in the middle, and a remove button.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets

RowLayout {
    id: row

    property string symbol: "folder"
    property string text: ""
    property string removeTip: "Remove"
    signal removeClicked()

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)

    spacing: 8

    SymbolImage {
        Layout.preferredWidth: 16
        name: row.symbol
        size: 13
        color: row.secondary
    }
    Text {
        Layout.fillWidth: true
        text: row.text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.family: "monospace"
        elide: Text.ElideMiddle
        maximumLineCount: 1
        color: row.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
    }
    AbstractButton {
        id: remove
        objectName: "remove " + row.text
        implicitWidth: 18
        implicitHeight: 18
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.text: row.removeTip
        ToolTip.delay: 600
        Accessible.name: row.removeTip
        onClicked: row.removeClicked()

        background: FocusRing {
            radius: height / 2
            visible: remove.visualFocus
        }
        contentItem: SymbolImage {
            name: "minus.circle.fill"
            size: 14
            color: row.secondary
        }
    }
}
