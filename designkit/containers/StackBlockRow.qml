// One block of a customizable owner. While customizing, a movable block is
// outlined in dashes with its drag handle and hide button and is a drop
// target; a locked one shows a pin. Its content is made once and kept while
// the block moves.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Item {
    id: rowItem

    required property DashboardBlock modelData
    // The CustomizableStack this block belongs to.
    required property var owner
    readonly property string blockId: modelData.persistID
    readonly property bool locked: owner.customizing && owner.isLocked(blockId)
    readonly property bool movable: owner.customizing && !owner.isLocked(blockId)
    readonly property int slot: owner.visibleIds.indexOf(blockId)
    property var contentItem: null

    visible: slot >= 0
    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0
    objectName: "block-" + blockId

    function build() {
        if (contentItem) contentItem.destroy()
        contentItem = null
        if (!owner.content) return
        const item = owner.content.createObject(holder, { block: rowItem.modelData })
        if (!item) return
        item.width = Qt.binding(() => holder.width)
        item.height = Qt.binding(() => holder.height)
        contentItem = item
    }
    Component.onCompleted: build()

    Item {
        id: holder
        anchors.fill: parent
        // While customizing the badges take the leading corner: the content
        // moves aside instead of lying under them.
        anchors.leftMargin: controls.visible ? controls.x + controls.width
                            : pin.visible ? pin.x + pin.width : 0
        opacity: rowItem.movable && rowItem.owner.dragging === rowItem.blockId ? 0.35 : 1
    }
    DashedOutline {
        objectName: "outline"
        anchors.fill: parent
        visible: rowItem.movable
        radius: CustomizableLayout.outlineRadius(AppTheme.scaleBase, AppTheme.scaleRatio)
        color: Glass.opacity(rowItem.owner.tint, 0.6)
    }
    Rectangle {
        // The pin badge of a locked block.
        id: pin
        objectName: "pin"
        visible: rowItem.locked
        x: 6; y: 6
        width: pinSymbol.implicitWidth + 10
        height: width
        radius: width / 2
        color: Glass.opacity(rowItem.ForegroundStyle.secondary, 0.18)
        ToolTip.text: qsTr("Pinned")
        ToolTip.visible: pinHover.hovered
        HoverHandler { id: pinHover }
        SymbolImage {
            id: pinSymbol
            anchors.centerIn: parent
            name: "pin.fill"
            size: TextStyles.caption2
            font.bold: true
            color: rowItem.ForegroundStyle.secondary
        }
    }
    Row {
        id: controls
        visible: rowItem.movable
        x: 6; y: 6
        spacing: 4
        Rectangle {
            id: handle
            objectName: "handle"
            width: handleSymbol.implicitWidth + 10
            height: width
            radius: width / 2
            color: rowItem.owner.tint
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Reorder %1").arg(rowItem.modelData.title)
            Accessible.description: qsTr("Drag to reorder")
            ToolTip.text: qsTr("Drag to reorder")
            ToolTip.visible: handleHover.hovered && !drag.active
            HoverHandler { id: handleHover }
            SymbolImage {
                id: handleSymbol
                anchors.centerIn: parent
                name: "line.3.horizontal"
                size: TextStyles.caption
                font.bold: true
                color: "white"
            }
            DragHandler {
                id: drag
                target: null
                enabled: rowItem.movable
                onActiveChanged: {
                    if (active) rowItem.owner.beginDrag(rowItem.blockId, centroid.scenePosition)
                    else rowItem.owner.endDrag()
                }
                onCentroidChanged: if (active) rowItem.owner.moveDrag(centroid.scenePosition)
            }
        }
        Rectangle {
            objectName: "hide"
            visible: rowItem.owner.allowHide
            width: hideSymbol.implicitWidth + 10
            height: width
            radius: width / 2
            color: rowItem.ForegroundStyle.secondary
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Hide %1").arg(rowItem.modelData.title)
            ToolTip.text: qsTr("Hide %1").arg(rowItem.modelData.title)
            ToolTip.visible: hideHover.hovered
            HoverHandler { id: hideHover }
            SymbolImage {
                id: hideSymbol
                anchors.centerIn: parent
                name: "eye.slash.fill"
                size: TextStyles.caption2
                font.bold: true
                color: "white"
            }
            TapHandler {
                onTapped: rowItem.owner.hideBlock(rowItem.blockId)
            }
        }
    }
    DropArea {
        anchors.fill: parent
        enabled: rowItem.movable
        keys: ["text/plain"]
        onEntered: rowItem.owner.dropEntered(rowItem.blockId)
        onDropped: drop => {
            rowItem.owner.dragging = ""
            drop.accept(Qt.MoveAction)
        }
    }
}
