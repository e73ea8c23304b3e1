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
    }
}
