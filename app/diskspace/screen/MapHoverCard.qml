// The space map's hover card: for an item its icon and name, size with its
// files or type, path (with the note of a name that is not valid text), its
// place in the cleanup and what a click does; for
// a "more" piece the kit's own card.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.spacemap
import Kelvaro.Widgets
import Kelvaro.Diskspace

Column {
    id: card

    // The screen's model, handed over by the map as the card's host.
    property DiskSpaceViewModel host: null
    // The hovered shape, as the map gives it.
    property var target: ({})

    readonly property bool isNode: target.kind === "node"
    // Shown until the host is set: nothing.
    property mapHoverFace none
    readonly property mapHoverFace face: card.host
                                         ? card.host.map.mapHover(card.isNode && card.target.node ? card.target.node.id : "",
                                                              card.host.cleanupTray.revision)
                                         : card.none

    spacing: 3

    Row {
        visible: card.face.valid
        spacing: 5
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: card.face.icon
            size: 12
            color: card.face.iconColor
        }
        Text {
            objectName: "hoverName"
            text: card.face.name
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: ForegroundStyle.primary
        }
    }
    Text {
        objectName: "hoverDetail"
        visible: card.face.valid
        text: card.face.detail
        font.pixelSize: 11
        color: ForegroundStyle.secondary
    }
    Text {
        visible: card.face.valid
        width: Math.min(implicitWidth, 240)
        text: card.face.path
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font.family: "monospace"
        font.pixelSize: 10
        color: ForegroundStyle.secondary
    }
    Text {
        objectName: "hoverNote"
        visible: card.face.valid && text !== ""
        width: Math.min(implicitWidth, 240)
        text: card.face.note
        wrapMode: Text.Wrap
        font.pixelSize: 10
        color: ForegroundStyle.secondary
    }
    Text {
        objectName: "hoverTray"
        visible: card.face.valid && text !== ""
        text: card.face.trayLine
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: AppColors.dangerRed
    }
    Text {
        visible: card.face.valid
        text: card.face.hint
        font.pixelSize: 10
        color: ForegroundStyle.tertiary
    }
    SpaceMapDefaultCard {
        visible: !card.isNode
        target: card.target
    }
}
