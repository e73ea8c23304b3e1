// The miniature's sidebar: four navigation rows, the first active, on the
// sidebar panel's surface.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.containers
import Orvia.studio

StudioHotspot {
    id: sidebar

    target: StudioTarget.Sidebar

    WorkspacePanel {
        anchors.fill: parent
        panelStyle: AppTheme.sidebar
        radius: 18
        // A Column, not a layout, holds the rows: Qt 6.4's layouts can lay
        // out a row the Repeater has just deleted.
        Column {
            id: items
            x: 10
            y: 10
            width: sidebar.width - 20
            spacing: 4
            Repeater {
                model: [{ title: "Dashboard", symbol: "square.grid.2x2" }, { title: "Projects", symbol: "folder" },
                        { title: "Usage", symbol: "chart.bar" }, { title: "Settings", symbol: "gearshape" }]
                Rectangle {
                    id: item
                    required property var modelData
                    required property int index
                    readonly property color ink: item.index === 0 ? "white" : item.ForegroundStyle.primary
                    width: items.width
                    implicitHeight: itemRow.implicitHeight + 10
                    radius: 7
                    color: item.index === 0 ? AppTheme.accent : "transparent"
                    RowLayout {
                        id: itemRow
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8
                        SymbolImage {
                            Layout.preferredWidth: 16
                            name: item.modelData.symbol
                            color: item.ink
                        }
                        Text {
                            Layout.fillWidth: true
                            text: item.modelData.title
                            color: item.ink
                            font.pixelSize: TextStyles.callout
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
}
