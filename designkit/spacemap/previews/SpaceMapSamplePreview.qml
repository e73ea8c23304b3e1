// The catalogue's interactive space map: browses the sample forest with a
// toolbar, a map and a status line. Opening a container shows its children;
// the crumbs, back and up go out again; a "N more" click tells what it
// would list.
import QtQuick
import Orvia.theme
import Orvia.instruments
import Orvia.spacemap
import Orvia.spacemap.previews

Column {
    id: sample

    property string mapStyle: "bubbles"
    // The containers opened so far, outermost first.
    property var trail: []
    property var selected: undefined
    property string opened: ""

    readonly property SpaceMap map: map
    readonly property string status: status.text
    readonly property var forest: SpaceMapSamples.tree()
    readonly property var level: trail.length > 0 ? trail[trail.length - 1].children : forest

    function find(items, id) {
        for (const item of items) {
            if (item.id === id) return item
            const inner = item.children ? find(item.children, id) : null
            if (inner) return inner
        }
        return null
    }
    function crumbs() {
        const list = [{ id: "", name: "Home" }]
        for (const item of trail) list.push({ id: item.id, name: item.label })
        return list
    }
    function crumbTo(id) {
        const at = trail.findIndex(item => item.id === id)
        trail = at >= 0 ? trail.slice(0, at + 1) : []
    }

    spacing: 6
    width: 600
    // The catalogue's 340 less its padding of 14 above and below, so the
    // status line is not cut at the frame's edge.
    height: 312

    SpaceMapToolbar {
        anchors.horizontalCenter: parent.horizontalCenter
        trail: sample.crumbs()
        canGoBack: sample.trail.length > 0
        canGoUp: sample.trail.length > 0
        upHelp: "Enclosing folder"
        mapStyle: sample.mapStyle
        onBack: sample.trail = sample.trail.slice(0, -1)
        onUp: sample.trail = sample.trail.slice(0, -1)
        onCrumb: id => sample.crumbTo(id)
        onMapStyleChosen: value => sample.mapStyle = value
    }

    SpaceMap {
        id: map
        width: parent.width
        height: parent.height - y - status.height - parent.spacing
        groups: SpaceMapGroups.level(sample.level, "all", "Contents", false)
        mapStyle: sample.mapStyle
        selectedID: sample.selected
        backdrop: InstrumentTokens.panel
        accessibilityName: "Space map"
        opensRemainder: true
        onSelected: node => sample.selected = node.id
        onOpened: node => {
            const item = sample.find(sample.level, node.id)
            if (item) sample.trail = sample.trail.concat([item])
        }
        onRemainderOpened: tap => sample.opened = SpaceMapSamples.openedText(tap)
    }

    Text {
        id: status
        width: parent.width
        text: SpaceMapSamples.statusText(sample.opened)
        font.pixelSize: 11
        color: ForegroundStyle.secondary
    }
}
