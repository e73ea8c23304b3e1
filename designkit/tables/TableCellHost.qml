// A table cell: the column's cell component made for one row, positioned
// inside the column's width by the column's alignment. A reused row hands
// the new row to the cell it already made.
import QtQuick
import Orvia

Item {
    id: host

    // The column whose cell this is.
    property TableCol column: null
    // The row value handed to the cell.
    property var row
    property var cellItem: null
    property bool completed: false

    implicitHeight: cellItem ? cellItem.implicitHeight : 0

    function build() {
        if (cellItem) {
            cellItem.destroy()
            cellItem = null
        }
        if (!column || !column.cell) return
        const item = column.cell.createObject(host, { row: host.row })
        if (!item) return
        item.width = Qt.binding(() => Math.min(item.implicitWidth, host.width))
        item.x = Qt.binding(() => {
            const a = host.column ? host.column.align : Qt.AlignLeft
            return (a & Qt.AlignRight) ? host.width - item.width
                                       : (a & Qt.AlignHCenter) ? (host.width - item.width) / 2 : 0
        })
        item.y = Qt.binding(() => (host.height - item.height) / 2)
        cellItem = item
    }

    onColumnChanged: if (completed) build()
    onRowChanged: if (cellItem) cellItem.row = host.row
    Component.onCompleted: {
        completed = true
        build()
    }
}
