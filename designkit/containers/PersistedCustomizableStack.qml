// A customizable stack that keeps its own order and hidden blocks, restored
// from the user defaults under `storageKey` (".order" and ".hidden") when it
// is made and written back, both keys, at every change the user makes.
// `CustomizableLayout.resetCustomizableLayout(storageKey)` forgets a layout.
//   PersistedCustomizableStack { storageKey: "home.layout"; blocks: [hero, stats, feed]
//                                customizing: page.editing; locked: id => id === "hero"; content: card }
import QtQuick
import Orvia.containers

CustomizableStack {
    id: persisted

    // Prefix of the two keys; required for anything to be stored.
    property string storageKey: ""
    property bool loaded: false

    function allIds(): var {
        const ids = []
        for (let i = 0; i < persisted.blocks.length; ++i) ids.push(persisted.blocks[i].persistID)
        return ids
    }
    function save() {
        if (persisted.loaded && persisted.storageKey !== "")
            CustomizableLayout.saveLayout(persisted.storageKey, persisted.order, persisted.hidden)
    }

    onOrderChanged: save()
    onHiddenChanged: save()
    Component.onCompleted: {
        const layout = CustomizableLayout.readLayout(persisted.storageKey, persisted.allIds())
        persisted.order = Array.from(layout.order)
        persisted.hidden = Array.from(layout.hidden)
        persisted.loaded = true
    }
}
