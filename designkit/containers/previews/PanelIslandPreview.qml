// The island's catalogue preview: "Sidebar" in a 160 × 120 floating panel
// without tint at opacity 0.8.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.containers

GlassPanelIsland {
    implicitWidth: 160 + 6
    implicitHeight: 120 + 16
    panelStyle: PanelSurfaces.panelStyle("", 0.8)
    Text {
        width: 160
        height: 120
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Sidebar"
        font.pixelSize: TextStyles.body
        color: ForegroundStyle.primary
    }
}
