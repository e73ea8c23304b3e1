// A list-and-detail layout for wide windows: the list column exactly
// `listWidth` wide, a divider, and the detail taking the rest.
//   WorkstationSplit { listWidth: 380; list: JobList {}; detail: JobDetail {} }
import QtQuick
import Orvia.theme

Item {
    id: split

    // Default 320.
    property real listWidth: 320
    property Item list: null
    property Item detail: null

    function place(item: Item, slot: Item) {
        if (!item) return
        item.parent = slot
        item.anchors.fill = slot
    }
    onListChanged: place(list, listSlot)
    onDetailChanged: place(detail, detailSlot)
    Component.onCompleted: {
        place(list, listSlot)
        place(detail, detailSlot)
    }

    Item {
        id: listSlot
        objectName: "list"
        width: split.listWidth
        height: split.height
    }
    Rectangle {
        id: divider
        x: split.listWidth
        width: 1
        height: split.height
        color: AppTheme.separator
    }
    Item {
        id: detailSlot
        objectName: "detail"
        x: divider.x + 1
        width: Math.max(0, split.width - x)
        height: split.height
    }
}
