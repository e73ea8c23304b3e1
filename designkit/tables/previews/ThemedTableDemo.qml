// The themed table's catalogue demo: three jobs with a flexible address, a
// fixed region and a status badge, striped, the second row selected, on a
// floater 480 wide.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.tables

Floater {
    id: demo

    // The demo's own selection; starts at row 2.
    property alias selection: table.selection
    readonly property ThemedTable tableItem: table

    cornerRadius: 12
    // The table's inks on the floater follow the preview's scheme (the
    // glass contrast otherwise stays dark: white titles on light frost).
    contentStyle: Glass.onGlass(Glass.contrast(0, demo.Environment.colorScheme))
    implicitWidth: 480
    implicitHeight: 38 * 3 + 31

    ThemedTable {
        id: table
        selection: 2
        rowHeight: 38
        striped: true
        rows: [
            { id: 1, name: "12 Alma Road", region: "Leeds", status: "Surveyed" },
            { id: 2, name: "4 Kings Avenue", region: "York", status: "Quoted" },
            { id: 3, name: "Flat 2, Mill St", region: "Hull", status: "Booked" }
        ]
        columns: [
            TableCol {
                title: "Address"
                cell: Component {
                    Text {
                        required property var row
                        text: row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: TextStyles.body
                        color: ForegroundStyle.primary
                    }
                }
            },
            TableCol {
                title: "Region"
                width: 90
                cell: Component {
                    Text {
                        required property var row
                        text: row.region
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: TextStyles.body
                        color: ForegroundStyle.secondary
                    }
                }
            },
            TableCol {
                title: "Status"
                width: 100
                cell: Component {
                    PillBadge {
                        id: badge
                        required property var row
                        text: row.status
                        color: Containers.systemColor("teal", badge.Environment.colorScheme === "dark")
                    }
                }
            }
        ]
    }
}
