// Dashboard blocks one after another, which the user can reorder by
// dragging their handles and hide while the host has customizing on; hidden
// blocks come back from chips under "Hidden". The host owns `order`,
// `hidden` and `customizing`; the stack writes `order` and `hidden` only on
// the user's drag, hide and show. Stacks nest.
//   CustomizableStack { blocks: [hero, stats]; order: page.order; onOrderChanged: page.order = order
//                       customizing: page.editing; locked: id => id === "hero"; content: blockCard }
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.containers

Item {
    id: stack

    // Every block, in declaration order.
    property list<DashboardBlock> blocks
    // Block ids in drawing order (hidden and unavailable ones keep their place).
    property var order: []
    // Ids of the hidden blocks.
    property var hidden: []
    // Qt.Vertical (default) or Qt.Horizontal.
    property int axis: Qt.Vertical
    // Default 8.
    property real spacing: 8
    // Default false; never changed by the stack.
    property bool customizing: false
    // Default true.
    property bool allowHide: true
    // function(id) → bool; default null (nothing locked).
    property var locked: null
    // function(id) → bool; default null (every block available).
    property var available: null
    // Builds one block; its root declares `required property DashboardBlock block`.
    property Component content: null
    // The outline's and the handle's colour; default the accent.
    property color tint: AppTheme.accent
    // The block whose handle is being dragged, "" when none.
    property string dragging: ""

    readonly property var unavailable: {
        const out = []
        const available = stack.available
        if (!available) return out
        for (const id of stack.order) if (!available(id)) out.push(id)
        return out
    }
    readonly property var visibleIds: Array.from(CustomizableLayout.visibleBlocks(stack.order, stack.hidden, stack.unavailable))
    readonly property var chipIds: Array.from(CustomizableLayout.hiddenChips(stack.order, stack.hidden, stack.unavailable))
    readonly property bool vertical: stack.axis === Qt.Vertical
    readonly property bool showsHiddenSection: stack.customizing && stack.allowHide && stack.chipIds.length > 0

    function isLocked(id: string): bool {
        const locked = stack.locked
        return locked ? !!locked(id) : false
    }
    function blockOf(id: string): DashboardBlock {
        for (let i = 0; i < stack.blocks.length; ++i)
            if (stack.blocks[i].persistID === id) return stack.blocks[i]
        return null
    }
    // Position of the block at `slot` along the axis.
    function offsetOf(slot: int): real {
        let sum = 0
        for (let k = 0; k < slot; ++k) {
            const item = stack.itemOf(stack.visibleIds[k])
            if (item) sum += (stack.vertical ? item.height : item.width) + stack.spacing
        }
        return sum
    }
    function itemOf(id: string): Item {
        for (let i = 0; i < blockRepeater.count; ++i) {
            const item = blockRepeater.itemAt(i)
            if (item && item.blockId === id) return item
        }
        return null
    }
    function dropEntered(target: string) {
        const moved = Array.from(CustomizableLayout.moveBlock(stack.order, stack.dragging, target))
        if (moved.join("\n") !== Array.from(stack.order).join("\n")) stack.order = moved
    }
    function hideBlock(id: string) {
        const hidden = Array.from(stack.hidden)
        if (hidden.indexOf(id) < 0) stack.hidden = hidden.concat([id])
    }
    function showBlock(id: string) {
        stack.hidden = Array.from(stack.hidden).filter(h => h !== id)
    }
    function beginDrag(id: string, scenePoint: point) {
        stack.dragging = id
        const p = stack.mapFromItem(null, scenePoint.x, scenePoint.y)
        dragProxy.x = p.x
        dragProxy.y = p.y
        dragProxy.Drag.mimeData = { "text/plain": id }
        dragProxy.Drag.active = true
    }
    function moveDrag(scenePoint: point) {
        const p = stack.mapFromItem(null, scenePoint.x, scenePoint.y)
        dragProxy.x = p.x
        dragProxy.y = p.y
    }
    // The drag ended, over the stack or away from it.
    function endDrag() {
        if (dragProxy.Drag.active) dragProxy.Drag.drop()
        stack.dragging = ""
    }

    implicitWidth: stack.vertical ? Math.max(blockArea.widest, hiddenSection.visible ? hiddenSection.implicitWidth : 0)
                                  : Math.max(blockArea.extent, hiddenSection.visible ? hiddenSection.implicitWidth : 0)
    implicitHeight: (stack.vertical ? blockArea.extent : blockArea.tallest)
                    + (hiddenSection.visible ? stack.spacing + hiddenSection.implicitHeight : 0)

    Item {
        id: blockArea
        readonly property real extent: Math.max(0, stack.offsetOf(stack.visibleIds.length) - stack.spacing)
        readonly property real widest: {
            let w = 0
            for (let i = 0; i < blockRepeater.count; ++i) {
                const item = blockRepeater.itemAt(i)
                if (item && item.visible) w = Math.max(w, item.implicitWidth)
            }
            return w
        }
        readonly property real tallest: {
            let h = 0
            for (let i = 0; i < blockRepeater.count; ++i) {
                const item = blockRepeater.itemAt(i)
                if (item && item.visible) h = Math.max(h, item.implicitHeight)
            }
            return h
        }
        width: stack.width
        height: stack.vertical ? extent : tallest

        Repeater {
            id: blockRepeater
            model: stack.blocks
            delegate: StackBlockRow {
                owner: stack
                x: stack.vertical ? 0 : stack.offsetOf(slot)
                y: stack.vertical ? stack.offsetOf(slot) : 0
                width: stack.vertical ? stack.width : implicitWidth
                Behavior on x { enabled: stack.customizing; SpringAnimation { spring: 5; damping: 0.5 } }
                Behavior on y { enabled: stack.customizing; SpringAnimation { spring: 5; damping: 0.5 } }
            }
        }
    }
    Column {
        id: hiddenSection
        objectName: "hiddenSection"
        visible: stack.showsHiddenSection
        y: blockArea.height + stack.spacing
        topPadding: 4
        spacing: 6
        Text {
            text: qsTr("Hidden")
            font.pixelSize: TextStyles.caption2
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            color: stack.ForegroundStyle.secondary
        }
        Row {
            spacing: 6
            Repeater {
                model: stack.chipIds
                delegate: StackHiddenChip {
                    required property string modelData
                    block: stack.blockOf(modelData)
                    tint: stack.tint
                    onClicked: stack.showBlock(modelData)
                }
            }
        }
    }
    Item {
        id: dragProxy
        width: 1
        height: 1
        Drag.dragType: Drag.Internal
        Drag.keys: ["text/plain"]
        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction
    }
}
