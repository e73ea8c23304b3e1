// A table cell: the column's cell component made for one row, positioned
// inside the column's width by the column's alignment. A reused row hands
// the new row to the cell it already made.
import QtQuick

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
        // A reused row is handed no row for a moment: its cells keep theirs.
        if (!column || !column.cell || host.row === null || host.row === undefined) return
        const item = column.cell.createObject(host, { row: host.row })
        if (!item) return
        // Written, not bound: a text's implicit width is announced again when
        // its width elides it, which a binding would count as a loop.
        item.implicitWidthChanged.connect(host.fit)
        item.x = Qt.binding(() => {
            const a = host.column ? host.column.align : Qt.AlignLeft
            return (a & Qt.AlignRight) ? host.width - item.width
                                       : (a & Qt.AlignHCenter) ? (host.width - item.width) / 2 : 0
        })
        item.y = Qt.binding(() => (host.height - item.height) / 2)
        cellItem = item
        host.fit()
    }
    // The cell at its natural width, never wider than the column.
    function fit() {
        if (cellItem) cellItem.width = Math.min(cellItem.implicitWidth, host.width)
    }

    onWidthChanged: fit()
    onColumnChanged: if (completed) build()
    onRowChanged: {
        if (host.row === null || host.row === undefined) return
        if (cellItem) cellItem.row = host.row
        else if (completed) build()
    }
    Component.onCompleted: {
        completed = true
        build()
    }
}
