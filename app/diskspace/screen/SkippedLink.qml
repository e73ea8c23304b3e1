// An underlined link of the volume header that lists what the scan left
// out: a count's text and a symbol, in its tint.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets

AbstractButton {
    id: link

    property string symbol: ""
    property color tint: ForegroundStyle.secondary

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    hoverEnabled: true
    Accessible.name: text
    ToolTip.visible: hovered
    ToolTip.text: qsTr("List what is not in this scan, and why")
    ToolTip.delay: 500

    contentItem: Item {}
    background: FocusRing { visible: link.visualFocus }
    Row {
        id: row
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: link.text
            font.pixelSize: 11
            font.underline: true
            color: link.tint
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: link.symbol
            size: 11
            color: link.tint
        }
    }
}
