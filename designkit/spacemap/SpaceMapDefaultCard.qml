// The default hover card content of a space map: a node's colour dot and
// name, its size and "Click to open" for a container; a remainder's caption,
// its hidden size and, when the map lists remainders, "Click to list them".
import QtQuick
import Orvia.theme

Column {
    id: card

    // The hovered target, as SpaceMapCanvas.hoverTarget gives it.
    property var target: ({})

    readonly property bool isNode: target.kind === "node"

    spacing: 3

    Row {
        spacing: 5
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: card.isNode
            width: 8; height: 8; radius: 4
            color: card.target.color ?? "gray"
        }
        Text {
            text: card.target.label ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: ForegroundStyle.primary
        }
    }
    Text {
        text: card.isNode ? (card.target.sizeText ?? "")
                          : (card.target.sizeText ?? "") + " in smaller items not drawn"
        font.pixelSize: 11
        color: ForegroundStyle.secondary
    }
    Text {
        visible: card.isNode ? card.target.hasChildren === true : card.target.opensRemainder === true
        text: card.isNode ? "Click to open" : "Click to list them"
        font.pixelSize: 10
        color: ForegroundStyle.tertiary
    }
}
