// One row of a `ThemedTable`: the cells of every column at the table's
// widths, the row fill (selected, hovered, striped), the separator below it,
// and its pointer handling.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.theme
import Orvia.glass

Item {
    id: rowItem

    // The ThemedTable this row belongs to.
    required property var owner
    required property var row
    required property int index
    readonly property var rowId: owner.rowId(row)
    readonly property bool selected: owner.selectable && owner.selection !== undefined
                                     && owner.selection !== null && owner.selection === rowId
    readonly property bool hovered: owner.hoveredId !== undefined && owner.hoveredId === rowId
    readonly property bool separated: !owner.striped && index < owner.count - 1

    width: owner.layoutWidth
    objectName: "row-" + index
    height: Math.max(owner.rowHeight, cells.implicitHeightOfCells) + (separated ? 1 : 0)

    Accessible.role: Accessible.Row
    Accessible.selected: selected
    Accessible.onPressAction: owner.activate(rowItem.row)

    Rectangle {
        id: fill
        width: parent.width
        height: parent.height - (rowItem.separated ? 1 : 0)
        color: rowItem.selected ? Glass.opacity(rowItem.owner.tint, rowItem.owner.style.selectionOpacity)
               : rowItem.hovered ? rowItem.owner.style.rowHover
               : rowItem.owner.striped && rowItem.index % 2 === 1 ? rowItem.owner.style.rowStripe
               : "transparent"
        Behavior on color {
            ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }
    Row {
        id: cells
        x: 12
        height: fill.height
        spacing: 12
        readonly property real implicitHeightOfCells: {
            let h = 0
            for (let i = 0; i < cellRepeater.count; ++i) {
                const c = cellRepeater.itemAt(i)
                if (c) h = Math.max(h, c.implicitHeight)
            }
            return h
        }
        Repeater {
            id: cellRepeater
            model: rowItem.owner.columns
            delegate: TableCellHost {
                required property TableCol modelData
                required property int index
                column: modelData
                row: rowItem.row
                width: rowItem.owner.cellWidths[index] ?? 0
                height: cells.height
            }
        }
    }
    Rectangle {
        visible: rowItem.separated
        x: 12
        y: parent.height - 1
        width: parent.width - 12
        height: 1
        color: rowItem.owner.style.unmounted ? Glass.opacity(AppTheme.separator, 0.5)
                                                             : rowItem.owner.style.gridline
    }
    HoverHandler {
        onHoveredChanged: rowItem.owner.hoverRow(rowItem.rowId, hovered)
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: rowItem.owner.activate(rowItem.row)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: rowItem.owner.openMenu(rowItem.row, rowItem)
    }
}
