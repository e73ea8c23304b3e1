import QtQuick
import QtTest
import Orvia

// The catalogue program's window: its header reaches the component index,
// the theme studio and the theme settings page, and an edit in either theme
// page recolours the window at once.
Item {
    id: root

    CatalogueWindow {
        id: win
        visible: true
    }

    TestCase {
        name: "CatalogueWindow"
        when: windowShown

        property int appearanceBefore

        function findChild(item, name) {
            if (!item) return null
            if (item.objectName === name) return item
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const found = findChild(children[i], name)
                if (found) return found
            }
            return null
        }

        function initTestCase() {
            appearanceBefore = AppTheme.appearance
            waitForRendering(win.contentItem)
        }

        function cleanupTestCase() {
            AppTheme.appearance = appearanceBefore
            win.page = "components"
        }

        function choosePage(page) {
            const chooser = findChild(win.contentItem, "catalogue.page")
            verify(chooser)
            chooser.activated(page)
            compare(win.page, page)
            compare(chooser.current, page)
            compare(findChild(win.contentItem, "componentIndex").visible, page === "components")
            compare(findChild(win.contentItem, "catalogue.studio").active, page === "studio")
            compare(findChild(win.contentItem, "catalogue.settings").active, page === "settings")
        }

        function test_pages_data() {
            return [
                { tag: "studio", page: "studio", prefix: "theme.studio.appearance." },
                { tag: "settings", page: "settings", prefix: "theme.appearance." },
            ]
        }

        function test_pages(data) {
            choosePage(data.page)
            for (const mode of ["Dark", "Light"]) {
                const card = findChild(win.contentItem, data.prefix + mode)
                verify(card, data.prefix + mode)
                waitForRendering(card)
                mouseClick(card)
                compare(AppTheme.appearance, card.mode)
                compare(win.color, AppTheme.windowBackground)
            }
            choosePage("components")
            verify(findChild(win.contentItem, "componentIndex").count > 0)
        }

        function findAll(item, name, out) {
            if (!item) return out
            if (item.objectName === name) out.push(item)
            const children = item.children
            for (let i = 0; i < children.length; ++i) findAll(children[i], name, out)
            return out
        }
        function contrast(ink, ground) {
            const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            const lum = c => 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
            const a = ink.a
            const laid = Qt.rgba(a * ink.r + (1 - a) * ground.r, a * ink.g + (1 - a) * ground.g,
                                 a * ink.b + (1 - a) * ground.b, 1)
            const l1 = lum(laid), l2 = lum(ground)
            return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05)
        }

        function test_themeHintsReadable_data() {
            return [{ tag: "light", mode: "Light", scheme: "light" }, { tag: "dark", mode: "Dark", scheme: "dark" }]
        }

        // The settings page's small hints read at 4.5:1 on the window in
        // both schemes (they sat near 2:1 at the tertiary level), and its
        // plain controls follow the scheme.
        function test_themeHintsReadable(data) {
            const schemeBefore = Appearance.preferredScheme
            choosePage("settings")
            const card = findChild(win.contentItem, "theme.appearance." + data.mode)
            verify(card)
            waitForRendering(card)
            mouseClick(card)
            Appearance.preferredScheme = data.scheme
            const hints = findAll(findChild(win.contentItem, "catalogue.settings"), "theme.hint", [])
            verify(hints.length >= 2, "found " + hints.length)
            for (const hint of hints) {
                const ratio = contrast(hint.color, win.color)
                verify(ratio >= 4.5, hint.text.slice(0, 20) + " " + hint.color + " on " + win.color + ": " + ratio.toFixed(2))
            }
            // The plain controls (the button kind's combo box) take the
            // scheme's colours: no white box on the dark window.
            verify(contrast(win.palette.buttonText, win.palette.button) >= 4.5)
            verify(contrast(win.palette.text, win.palette.base) >= 4.5)
            if (data.scheme === "dark") verify(contrast(win.palette.button, win.color) < 2)
            Appearance.preferredScheme = schemeBefore
            choosePage("components")
        }
    }
}
