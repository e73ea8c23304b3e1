import QtQuick
import QtTest
import Orvia

// The backdrop of a chosen case: one layer shows per case, and the photo
// case without a photo shows the ocean colours with its hint.
Item {
    id: root
    width: 300
    height: 200

    OrviaBackdropView {
        id: backdrop
        anchors.fill: parent
        animated: false
    }

    TestCase {
        name: "OrviaBackdropView"
        when: windowShown
        visible: true

        function shownLayers() {
            let shown = []
            for (let i = 0; i < backdrop.children.length; ++i)
                if (backdrop.children[i].visible) shown.push(backdrop.children[i])
            return shown
        }

        function test_oneLayerPerCase_data() {
            return [
                { tag: "aurora", kind: OrviaBackdrop.Aurora },
                { tag: "sunset", kind: OrviaBackdrop.Sunset },
                { tag: "ocean", kind: OrviaBackdrop.Ocean },
                { tag: "sigil", kind: OrviaBackdrop.Sigil },
                { tag: "grid", kind: OrviaBackdrop.Grid },
                { tag: "photo", kind: OrviaBackdrop.Photo },
            ]
        }
        function test_oneLayerPerCase(data) {
            backdrop.kind = data.kind
            compare(shownLayers().length, 1)
        }

        function test_photoPlaceholder() {
            backdrop.kind = OrviaBackdrop.Photo
            backdrop.photo = ""
            const layer = shownLayers()[0]
            verify(!(layer instanceof Image))
            compare(layer.children[1].text, "Provide a photo for the Photo backdrop")
            backdrop.photo = "file:///nonexistent/photo.jpg"
            verify(shownLayers()[0] instanceof Image)
            backdrop.photo = ""
        }
    }
}
