// The miniature's header bar: three tabs ("Agents" active) on the header
// panel's surface; its height follows the density when the host honours it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.studio

StudioHotspot {
    id: header

    target: StudioTarget.Header
    implicitHeight: header.studio !== null && header.studio.hasDensity
                    ? (AppTheme.density === Density.Compact ? 34 : 42) : 38

    WorkspacePanel {
        anchors.fill: parent
        panelStyle: AppTheme.header
        radius: 12
        RowLayout {
            width: header.width
            height: header.height
            spacing: 10
            Item { implicitWidth: 2 }
            // A Row, not the layout, holds the tabs, each on whole points as a
            // row layout sizes them: Qt 6.4's layouts can lay out a tab the
            // Repeater has just deleted.
            Row {
                spacing: 10
                Repeater {
                    model: ["Terminal", "Agents", "Usage"]
                    Rectangle {
                        id: tab
                        required property string modelData
                        readonly property bool active: modelData === "Agents"
                        implicitWidth: tabText.implicitWidth + 20
                        implicitHeight: tabText.implicitHeight + 8
                        width: Math.ceil(tab.implicitWidth)
                        height: Math.ceil(tab.implicitHeight)
                        radius: height / 2
                        color: tab.active ? Glass.opacity(AppTheme.accent, 0.18) : "transparent"
                        Text {
                            id: tabText
                            anchors.centerIn: parent
                            text: tab.modelData
                            color: tab.ForegroundStyle.primary
                            font.pixelSize: TextStyles.caption
                            font.weight: tab.active ? Font.DemiBold : Font.Normal
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
