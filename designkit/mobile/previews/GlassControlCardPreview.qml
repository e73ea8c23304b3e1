// The drawer over a clear stage, 380 wide; tap or drag its bar.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.mobile

Item {
    implicitWidth: 380
    implicitHeight: 272

    GlassControlCard {
        anchors.fill: parent
        header: Component {
            RowLayout {
                id: header
                property bool expanded: false
                Text {
                    text: qsTr("Scan ready")
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.Bold
                    color: header.ForegroundStyle.primary
                }
                Item { Layout.fillWidth: true }
                SymbolImage {
                    name: header.expanded ? "chevron.down" : "chevron.up"
                    color: header.ForegroundStyle.primary
                }
            }
        }
        content: Component {
            Column {
                spacing: 10
                GlassToggleRow {
                    width: parent.width
                    title: "Auto-capture"
                    systemImage: "camera.fill"
                    iconColor: MobileGlass.systemColor("blue", Environment.colorScheme === "dark")
                    isOn: true
                    onIsOnChanged: isOn = true
                }
                GlassToggleRow {
                    width: parent.width
                    title: "Grid overlay"
                    systemImage: "grid"
                    iconColor: MobileGlass.systemColor("orange", Environment.colorScheme === "dark")
                    isOn: false
                    onIsOnChanged: isOn = false
                }
            }
        }
    }
}
