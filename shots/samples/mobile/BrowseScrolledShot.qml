// The browse screen scrolled: rows pass under the search field and the
// compact tab bar, blurred through their glass.
import QtQuick
import Orvia

Item {
    id: root
    width: 290
    height: 540

    PhoneFrame {
        anchors.centerIn: parent
        GlassBrowseScreenDemo { id: screen }
    }
    function find(item: Item, name: string): Item {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name) return child
            const found = find(child, name)
            if (found) return found
        }
        return null
    }
    Component.onCompleted: {
        Appearance.reduceMotion = true
        const reader = root.find(screen, "reader") as Flickable
        reader.contentY = 150
    }
}
