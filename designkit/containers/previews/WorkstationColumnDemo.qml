// The collapsible rail's catalogue demo: a column with "Menu" | "Studio"
// beside a detail; collapsing leaves the detail with the reopen button.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Floater {
    id: demo

    property int mode: WorkstationColumnMode.Nav
    property bool collapsed: false

    cornerRadius: 14
    implicitWidth: 520
    // The catalogue's 240 less its padding of 14 above and below, so the
    // floater's rim is not cut.
    implicitHeight: 212

    Item {
        WorkstationLeftColumn {
            id: column
            visible: !demo.collapsed
            width: 240
            height: parent.height
            navTitle: "Pellow"
            contextTitle: "Studio"
            mode: demo.mode
            collapsed: demo.collapsed
            onModeChanged: demo.mode = mode
            onCollapsedChanged: demo.collapsed = collapsed
            nav: Column {
                padding: 12
                spacing: 8
                Repeater {
                    model: ["Jobs", "Clients", "Settings"]
                    delegate: Text {
                        required property string modelData
                        text: modelData
                        font.pixelSize: TextStyles.body
                        color: column.ForegroundStyle.primary
                    }
                }
            }
            context: Column {
                padding: 12
                spacing: 8
                Repeater {
                    model: ["Ground floor", "First floor"]
                    delegate: Text {
                        required property string modelData
                        text: modelData
                        font.pixelSize: TextStyles.body
                        color: column.ForegroundStyle.primary
                    }
                }
            }
            footer: Text {
                padding: 12
                text: "Synced 2 min ago"
                font.pixelSize: TextStyles.caption2
                color: column.ForegroundStyle.secondary
            }
        }
        Rectangle {
            id: divider
            visible: !demo.collapsed
            x: column.width
            width: 1
            height: parent.height
            color: AppTheme.separator
        }
        Item {
            id: detail
            x: demo.collapsed ? 0 : divider.x + 1
            width: parent.width - x
            height: parent.height
            Text {
                anchors.centerIn: parent
                text: "Detail"
                font.pixelSize: TextStyles.body
                color: detail.ForegroundStyle.secondary
            }
            WorkstationReopenButton {
                visible: demo.collapsed
                x: 10
                y: 10
                collapsed: demo.collapsed
                onCollapsedChanged: demo.collapsed = collapsed
            }
        }
    }
}
