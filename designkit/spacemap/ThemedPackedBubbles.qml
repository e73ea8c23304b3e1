// A one-line space map over a flat list of SpaceItem values as bubbles:
// items of value 0 or less are left out and the rest shown largest first.
// A click on any item, leaf or container, reports it through `chosen`; the
// wrapper never changes level (a host zooms by handing in the children).
import QtQuick
import Orvia.spacemap

SpaceMap {
    id: wrapper

    // The items: [{ id, label, value, color, children, rest }]. Default none.
    property var items: []

    // An item was clicked.
    signal chosen(var item)

    groups: SpaceMapGroups.level(items, "all", "All", true)
    mapStyle: "bubbles"
    backdrop: "transparent"
    accessibilityName: "Bubble map"
    onSelected: node => wrapper.chosen(node)
    onOpened: node => wrapper.chosen(node)
}
