// A floating workstation panel: the workspace panel fill in a rounded
// rectangle ringed by a white hairline, inset from its neighbours (leading,
// trailing, and 8 top and bottom) so the wallpaper shows around it.
//   GlassPanelIsland { panelStyle: AppTheme.sidebar; leading: 8; SidebarList {} }
import QtQuick
import Orvia.theme
import Orvia.glass
import Orvia.containers

Item {
    id: island

    default property alias content: panel.content
    // Default no tint, opacity 1.
    property panelStyle panelStyle
    // Default WorkspacePanelBase.System.
    property int base: WorkspacePanelBase.System
    // Default 18.
    property real radius: 18
    // Insets outside the panel; default 3 each; top and bottom always 8.
    property real leading: 3
    property real trailing: 3
    // The theme's settings, as `WorkspacePanel` takes them.
    property alias surfaceStyle: panel.surfaceStyle
    property alias glassVariant: panel.glassVariant

    implicitWidth: panel.implicitWidth + leading + trailing
    implicitHeight: panel.implicitHeight + 16

    WorkspacePanel {
        id: panel
        x: island.leading
        y: 8
        width: island.width - island.leading - island.trailing
        height: island.height - 16
        panelStyle: island.panelStyle
        base: island.base
        radius: island.radius
    }
    Rectangle {
        anchors.fill: panel
        radius: island.radius
        color: "transparent"
        border.width: 1
        border.color: Glass.opacity("white", 0.12)
    }
}
