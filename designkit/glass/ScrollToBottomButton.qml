// The round glass jump-to-bottom button for chats and logs.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.Button {
    id: control

    // Diameter in points; default 40.
    property real size: 40

    implicitWidth: size
    implicitHeight: size
    padding: 0
    Accessible.name: qsTr("Scroll to bottom")
    objectName: "scrollToBottom"

    contentItem: SymbolImage {
        objectName: "scrollToBottom.chevron"
        name: "chevron.down"
        size: control.size * 0.42
        // White on dark glass; on light glass white is lost in the frost.
        color: control.Environment.colorScheme === "dark" ? "white" : control.ForegroundStyle.primary
        font.weight: Font.DemiBold
    }
    background: Item {
        SoftShape {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            shape: "circle"
            blur: 6
            color: Glass.opacity("black", 0.22)
        }
        LiquidGlass {
            anchors.fill: parent
            shape: "circle"
            interactive: true
        }
    }
}
