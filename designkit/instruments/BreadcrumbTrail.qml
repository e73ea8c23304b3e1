// The path from the top of a hierarchy to the current level as clickable
// names between small chevrons, the last one emphasised; a spinner follows
// while loading. Clicking any crumb emits `selected` with its id. Scrolls
// sideways when too wide.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme

Flickable {
    id: trail

    // The crumbs from the root to the current level: { id, name }, each name
    // drawn as plain text. Default none.
    property var crumbs: []
    // Shows the spinner after the last crumb. Default false.
    property bool loading: false

    // A crumb was clicked, with its id.
    signal selected(var id)

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 18)
    contentWidth: row.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        height: trail.height
        spacing: 2

        Repeater {
            model: trail.crumbs
            Row {
                id: crumb
                required property var modelData
                required property int index
                readonly property bool last: index === trail.crumbs.length - 1
                height: row.height
                spacing: 2

                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: crumb.index >= 1
                    name: "chevron.right"
                    size: 9
                    color: ForegroundStyle.tertiary
                }
                AbstractButton {
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: crumb.modelData.name
                    Accessible.selected: crumb.last
                    onClicked: trail.selected(crumb.modelData.id)
                    background: Item {}
                    contentItem: Text {
                        text: crumb.modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: crumb.last ? Font.DemiBold : Font.Normal
                        color: crumb.last ? ForegroundStyle.primary : ForegroundStyle.secondary
                    }
                }
            }
        }

        Item {
            visible: trail.loading
            width: 6 + spinner.width
            height: row.height
            BusyIndicator {
                id: spinner
                objectName: "trail.spinner"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                running: trail.loading
                // The whole 14 points are the ring (the style pads it to 2),
                // in the trail's own scheme, not the window's palette.
                padding: 0
                palette.text: trail.ForegroundStyle.secondary
                palette.dark: trail.ForegroundStyle.secondary
            }
        }
    }
}
