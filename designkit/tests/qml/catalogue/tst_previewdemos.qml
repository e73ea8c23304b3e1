import QtQuick
import QtTest
import Orvia

// Demo previews used as a person uses them, on the catalogue's preview
// stage: what a click opens shows its content (any QML warning on the way,
// a component that cannot be made among them, fails the run).
Item {
    id: root
    width: 900
    height: 600

    PreviewFrame {
        id: frame
        width: 860
        height: 260
    }

    TestCase {
        name: "PreviewDemos"
        when: windowShown

        function findAll(item, keep, out) {
            if (!item) return out
            if (keep(item)) out.push(item)
            for (let i = 0; i < item.children.length; ++i) findAll(item.children[i], keep, out)
            return out
        }

        function test_glassModalOpensWithItsCard_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_glassModalOpensWithItsCard(data) {
            frame.dark = data.dark
            frame.source = "qrc:/qt/qml/Orvia/glass/previews/GlassModalPreview.qml"
            tryVerify(() => frame.preview !== null)
            // The button, then its label.
            const open = findAll(frame.preview, item => item.text === "Open", [])
            verify(open.length > 0)
            mouseClick(open[0])
            const card = findAll(frame.preview, item => item.objectName === "card", [])[0]
            tryVerify(() => card.width > 100 && card.height > 50, 3000, card.width + " x " + card.height)
            const close = findAll(card, item => item.text === "Close", [])
            verify(close.length > 0)
            verify(findAll(card, item => item.text === "Glass modal", []).length === 1)
            mouseClick(close[0])
            const chrome = findAll(frame.preview, item => item.objectName === "chrome", [])[0]
            tryCompare(chrome, "opacity", 0)
            frame.source = ""
        }
    }
}
