// A space map: any tree of sized nodes as nested packed bubbles or a
// squarified treemap, with captions, a hover card, click actions and an
// accessibility summary. The caller owns the level shown, the style and the
// selection; the map only reports clicks (with their modifiers).
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.spacemap

Item {
    id: map

    // The level: [{ id, label, size, tint, items, rest }]; see SpaceMapCanvas.
    property alias groups: canvas.groups
    // A host's own tree made in C++, in place of `groups`. Default none.
    property alias source: canvas.source
    // "bubbles" (default) or "treemap".
    property alias mapStyle: canvas.mapStyle
    // The selected node's id; none by default.
    property alias selectedID: canvas.selectedID
    // Fill of "N more" pieces. Default grey 0.45.
    property alias restColor: canvas.restColor
    // Behind the map, radius 8. Default clear.
    property alias backdrop: canvas.backdrop
    property alias maxItemsPerLevel: canvas.maxItemsPerLevel
    property alias maxDepth: canvas.maxDepth
    property alias nestMinRadius: canvas.nestMinRadius
    property alias nestFill: canvas.nestFill
    // "N more" pieces report `remainderOpened` only when true. Default false.
    property alias opensRemainder: canvas.opensRemainder
    // The accessibility name of the map. Default "Space map".
    property string accessibilityName: "Space map"
    // Shown centred when nothing is drawn.
    property string emptyText: "Nothing here takes any space."
    // The hover card's content: a component with a `target` property.
    // Default SpaceMapDefaultCard.
    property Component hoverCard: defaultCard
    // Handed to a custom hover card as its `host` property (the card made
    // from its own file cannot reach its host's ids). Default none.
    property QtObject cardHost: null
    readonly property SpaceMapCanvas canvas: canvas

    signal selected(var node, int modifiers)
    signal opened(var node, int modifiers)
    signal remainderOpened(spaceMapRemainderTap tap, int modifiers)

    Accessible.role: Accessible.Graphic
    Accessible.name: accessibilityName
    Accessible.description: canvas.accessibleValue

    Component {
        id: defaultCard
        SpaceMapDefaultCard {}
    }

    SpaceMapCanvas {
        id: canvas
        anchors.fill: parent
        Accessible.ignored: true
        onSelected: (node, modifiers) => map.selected(node, modifiers)
        onOpened: (node, modifiers) => map.opened(node, modifiers)
        onRemainderOpened: (tap, modifiers) => map.remainderOpened(tap, modifiers)
    }

    Text {
        anchors.centerIn: parent
        visible: canvas.empty
        text: map.emptyText
        font.pixelSize: 12
        color: canvas.secondaryInk
    }

    // The hover card: beside the pointer, never clipped, taking no input.
    Item {
        id: card
        visible: canvas.hoveredIndex >= 0
        x: canvas.cardPosition.x
        y: canvas.cardPosition.y
        z: 10
        width: content.implicitWidth + 16
        height: content.implicitHeight + 16
        enabled: false
        Accessible.ignored: true

        Material {
            anchors.fill: parent
            radius: 8
            edge: false
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(ForegroundStyle.primary.r, ForegroundStyle.primary.g,
                                  ForegroundStyle.primary.b, 0.08)
        }
        Loader {
            id: content
            x: 8
            y: 8
            active: card.visible
            sourceComponent: map.hoverCard
        }
        Binding {
            target: content.item
            property: "target"
            value: canvas.hoverTarget
            when: content.item !== null
        }
        Binding {
            target: content.item
            property: "host"
            value: map.cardHost
            when: content.item !== null && map.cardHost !== null
        }
    }

    // Named accessibility actions as hidden buttons.
    SpaceMapActions { canvas: canvas }
}
