// The theme's fill behind one workstation panel (sidebar, main view,
// assistant, header): chosen by the shared theme's surface style, opacity,
// glass variant and tint and by the panel's own style, redrawn when any of
// them changes. The layers come from `PanelSurfaces.fillLayers`.
//   WorkspacePanel { panelStyle: AppTheme.sidebar; SidebarList {} }
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.containers

Item {
    id: panel

    default property alias content: holder.data
    // The panel's tint and opacity; default no tint, opacity 1.
    property panelStyle panelStyle
    // Default WorkspacePanelBase.System.
    property int base: WorkspacePanelBase.System
    // Corner radius of the fill; default 0.
    property real radius: 0
    // The window-wide settings, by default the shared theme's (a sheet that
    // compares fills sets them per panel).
    property int surfaceStyle: AppTheme.surfaceStyle
    property real surfaceOpacity: AppTheme.surfaceOpacity
    property int glassVariant: AppTheme.glassVariant
    property color glassTint: AppTheme.glassTintColor

    readonly property bool dark: panel.Environment.colorScheme === "dark"
    readonly property var layers: PanelSurfaces.fillLayers(panel.surfaceStyle, panel.base, panel.panelStyle,
                                                           panel.surfaceOpacity, panel.glassVariant,
                                                           panel.glassTint, Appearance.reduceTransparency,
                                                           panel.dark)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Repeater {
        model: panel.layers
        delegate: Item {
            id: fillLayer
            required property var modelData
            anchors.fill: parent
            Material {
                anchors.fill: parent
                visible: fillLayer.modelData.kind === "material"
                kind: fillLayer.modelData.material || "regular"
                radius: panel.radius
                edge: false
                opacity: fillLayer.modelData.opacity
            }
            Rectangle {
                anchors.fill: parent
                visible: fillLayer.modelData.kind === "color"
                radius: panel.radius
                color: fillLayer.modelData.color
                opacity: fillLayer.modelData.opacity
            }
        }
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
