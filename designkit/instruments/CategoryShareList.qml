// What fills a whole, by category: one row per item with a colour dot, the
// name, an optional detail, the value and a dotted share meter along the
// bottom. A tap calls `toggled` with the item; the caller passes the new
// selection back. The rows stack in a column with no spacing of their own.
// An item's `valueText` replaces the default byte-count text of its value,
// and its `help` becomes the row's tooltip.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.theme
import Orvia.instruments

Column {
    id: list

    // The items: { id, label, color, value, detail, valueText, help } (the
    // last three optional). Default none.
    property var items: []
    // The selected item's id; undefined (the default) selects none.
    property var selectedID: undefined
    // Cells of each share meter (at least 1). Default 30.
    property int segments: 30

    // A row was tapped.
    signal toggled(var item)

    // Sum of the values, negatives as 0, at least 1.
    readonly property real total: {
        let sum = 0
        for (const item of items) sum += Math.max(Number(item.value) || 0, 0)
        return Math.max(sum, 1)
    }

    Repeater {
        model: list.items
        AbstractButton {
            id: row
            required property var modelData
            readonly property bool selected: list.selectedID !== undefined && list.selectedID !== null
                                             && list.selectedID === modelData.id
            readonly property string helpText: modelData.help ?? ""

            width: list.width
            implicitHeight: 24
            hoverEnabled: true
            Accessible.name: modelData.label
            Accessible.selected: selected
            ToolTip.visible: hovered && helpText.length > 0
            ToolTip.text: helpText
            onClicked: list.toggled(modelData)

            background: Item {}
            contentItem: Item {}

            Item {
                anchors.fill: parent
                Row {
                    width: parent.width
                    height: parent.height - 7
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9; height: 9; radius: 4.5
                        color: row.modelData.color
                    }
                    Text {
                        id: name
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        font.pixelSize: 12
                        font.weight: row.selected ? Font.DemiBold : Font.Normal
                        color: ForegroundStyle.primary
                    }
                    Item {
                        width: Math.max(0, parent.width - name.width - detail.width - amount.width
                                        - 9 - parent.spacing * (detail.shown ? 4 : 3))
                        height: 1
                    }
                    Text {
                        id: detail
                        anchors.verticalCenter: parent.verticalCenter
                        // Its own flag, not `visible`: that also follows the
                        // list's parents, and the spacer's width reads this one.
                        readonly property bool shown: row.modelData.detail !== undefined
                                                      && row.modelData.detail !== null
                        visible: shown
                        width: shown ? implicitWidth : 0
                        text: shown ? row.modelData.detail : ""
                        font.pixelSize: 10
                        color: ForegroundStyle.tertiary
                    }
                    Text {
                        id: amount
                        anchors.verticalCenter: parent.verticalCenter
                        width: 70
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.valueText ?? InstrumentTexts.byteCount(row.modelData.value)
                        font.pixelSize: 12
                        color: ForegroundStyle.primary
                    }
                }
                SegmentMeter {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 4
                    value: Math.max(Number(row.modelData.value) || 0, 0) / list.total
                    segments: Math.max(list.segments, 1)
                    color: row.modelData.color
                    gap: 1.5
                    label: row.modelData.label + " share"
                }
            }
        }
    }
}
