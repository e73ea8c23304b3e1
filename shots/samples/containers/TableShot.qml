// The table demo as the catalogue shows it, and below it a resizable table
// too narrow for its columns (scrolling sideways) beside an empty one.
import QtQuick
import Orvia

WallpaperStage {
    width: 1000
    height: 560

    ThemedTableDemo {
        x: 20; y: 20
    }
    Floater {
        x: 20; y: 220
        width: 420
        height: 300
        cornerRadius: 12
        ThemedTable {
            resizable: true
            selection: 3
            rows: [
                { id: 1, name: "12 Alma Road", region: "Leeds", status: "Surveyed" },
                { id: 2, name: "4 Kings Avenue", region: "York", status: "Quoted" },
                { id: 3, name: "Flat 2, Mill St", region: "Hull", status: "Booked" },
                { id: 4, name: "The Old Vicarage, Church Lane, Upper Poppleton", region: "York", status: "Quoted" }
            ]
            columns: [
                TableCol {
                    title: "Address"
                    width: 200
                    cell: Component { Text { required property var row; text: row.name; elide: Text.ElideRight; color: ForegroundStyle.primary } }
                },
                TableCol {
                    title: "Region"
                    cell: Component { Text { required property var row; text: row.region; color: ForegroundStyle.secondary } }
                },
                TableCol {
                    title: "Status"
                    align: Qt.AlignRight | Qt.AlignVCenter
                    cell: Component { Text { required property var row; text: row.status; color: ForegroundStyle.primary } }
                }
            ]
        }
    }
    Rectangle {
        x: 460; y: 220
        width: 500
        height: 300
        radius: 12
        color: AppTheme.windowBackground
        ThemedTable {
            anchors.fill: parent
            anchors.margins: 6
            rows: []
            columns: [
                TableCol { title: "Name" },
                TableCol { title: "Size"; width: 90 }
            ]
        }
    }
}
