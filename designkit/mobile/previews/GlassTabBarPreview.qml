// The selection is kept at the first item: taps change nothing.
import QtQuick
import Orvia.mobile

GlassTabBar {
    selection: 0
    onSelectionChanged: selection = 0
    items: [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill", label: "Recents" },
            { systemImage: "person.2.fill", label: "People" }]
}
