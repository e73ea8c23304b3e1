import QtQuick
import QtTest
import Orvia

// The component index under Xvfb: the search field, the rows' scheme
// switches, and a scroll through every row and preview in light and dark,
// where any QML warning of any preview fails the run.
Item {
    id: root
    width: 1100
    height: 800

    ComponentIndexView {
        id: index
        anchors.fill: parent
    }

    TestCase {
        name: "ComponentIndex"
        when: windowShown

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

        // Where the list was last drawn; a row already in view was drawn there.
        property var drawnAt: null

        // Row i, brought into view when it is not; with `draw`, the view is
        // drawn once per place it scrolls to, so every preview is drawn.
        function rowAt(i, draw) {
            let row = index.itemAtIndex(i)
            const inView = row !== null && row.y >= index.contentY && row.y + row.height <= index.contentY + index.height
            if (!inView) {
                index.positionViewAtIndex(i, ListView.Beginning)
                row = index.itemAtIndex(i)
            }
            if (draw && drawnAt !== index.contentY) {
                waitForRendering(index)
                drawnAt = index.contentY
            }
            return row
        }

        function init() {
            index.query = ""
            Appearance.preferredScheme = "dark"
            index.positionViewAtBeginning()
            drawnAt = null
        }

        function test_placeholderCountsTheWholeCatalogue() {
            const field = findChild(index.headerItem, "componentIndex.search")
            verify(field)
            const total = index.model.totalCount
            compare(field.placeholderText, "Search " + total + " components")
            field.text = "zzz no entry has this zzz"
            compare(index.count, 0)
            compare(field.placeholderText, "Search " + total + " components")
            field.text = ""
            compare(index.count, total)
        }

        function test_rowsOpenOnTheirSchemeAndSwitchAlone() {
            for (let i = 0; i < index.count; ++i) {
                const row = rowAt(i)
                verify(row, "row " + i)
                compare(row.dark, row.previewDark, row.name)
                const sw = findChild(row, "componentIndex.scheme." + row.specId)
                verify(sw, row.name)
                compare(sw.visible, row.hasPreview, row.name)
                compare(row.previewFrame.visible, row.hasPreview, row.name)
                if (!row.hasPreview) continue
                compare(row.previewFrame.height, row.previewHeight, row.name)
                compare(row.previewFrame.Environment.colorScheme, row.dark ? "dark" : "light")
                // The switch recolours this row's preview in place.
                const preview = row.previewFrame.preview
                verify(preview, row.name)
                sw.activated(!row.dark)
                compare(row.previewFrame.Environment.colorScheme, row.dark ? "dark" : "light")
                compare(row.previewFrame.preview, preview, "the preview is kept")
                sw.activated(row.previewDark)
            }
        }

        function test_scrollThroughEverything_data() {
            return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
        }

        function test_scrollThroughEverything(data) {
            Appearance.preferredScheme = data.scheme
            const started = Date.now()
            for (let i = 0; i < index.count; ++i) verify(rowAt(i, true))
            index.positionViewAtEnd()
            waitForRendering(index)
            console.info("scrolled through", index.count, "rows in", Date.now() - started, "ms,", data.scheme)
            // Every symbol a preview asks for has a glyph.
            compare(Symbols.unmappedNames, [])
        }

        function test_searchShowsOnlyMatchingSections() {
            index.query = "Surfaces & Reading"
            // The rows that went leave the view at its next layout.
            index.forceLayout()
            verify(index.count > 0)
            for (let i = 0; i < index.count; ++i)
                compare(rowAt(i).categoryTitle, "Surfaces & Reading")
        }

        // Every section header in view names the category of the row just
        // under it: the first of its section (an inline header) or the row
        // scrolling under it (the pinned one), and lies opaque over it.
        function checkHeaders(when) {
            waitForRendering(index)
            let checked = 0
            const items = index.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                const header = items[i]
                if (header.objectName !== "componentIndex.sectionHeader" || !header.visible) continue
                if (header.y + header.height <= index.contentY || header.y >= index.contentY + index.height) continue
                const row = index.itemAt(index.width / 2, header.y + header.height + 2)
                if (!row) continue
                compare(header.title, row.categoryTitle, when + ": header at " + header.y)
                // It hides what scrolls under it: nothing shows through.
                compare(header.color.a, 1, when + ": header at " + header.y)
                verify(header.z > row.z, when + ": header z " + header.z + ", row z " + row.z)
                ++checked
            }
            verify(checked > 0, when + ": no header in view")
        }

        function test_sectionHeadersNameTheirRows() {
            checkHeaders("first screen")
            for (const at of [index.count - 1, Math.floor(index.count / 2), 12, index.count - 20, 3]) {
                index.positionViewAtIndex(at, ListView.Center)
                checkHeaders("scrolled to " + at)
            }
            for (const query of ["Chart", "glass", "Theme", "tab", ""]) {
                index.query = query
                checkHeaders("search " + query)
                index.positionViewAtIndex(index.count - 1, ListView.End)
                checkHeaders("search " + query + ", at the end")
                index.positionViewAtIndex(Math.floor(index.count / 3), ListView.Center)
                checkHeaders("search " + query + ", a third down")
            }
        }

        // Typing into the search field filters the index at each key and
        // the field keeps the keyboard the whole time.
        function test_searchFieldKeepsFocusWhileTyping() {
            const field = findChild(index.headerItem, "componentIndex.search")
            verify(field)
            mouseClick(field)
            verify(field.activeFocus)
            for (const key of ["g", "l", "a", "s", "s"]) {
                keyClick(key)
                verify(field.activeFocus, "after " + field.text)
            }
            compare(field.text, "glass")
            compare(index.query, "glass")
            keyClick(Qt.Key_Backspace)
            verify(field.activeFocus)
            compare(index.query, "glas")
            field.text = ""
        }

        // Fast typing, while the list makes the rows past its edge ahead of
        // time, leaves the console quiet: rows leave and arrive one by one,
        // so no row the list is making has gone from under it.
        function test_fastTypingWarnsNothing() {
            failOnWarning(/DelegateModel/)
            const field = findChild(index.headerItem, "componentIndex.search")
            verify(field)
            field.forceActiveFocus()
            index.positionViewAtIndex(Math.floor(index.count / 2), ListView.Center)
            for (const word of ["glass", "chart", "tab", "theme", "toast"]) {
                for (const key of word) {
                    keyClick(key)
                    wait(0)
                }
                for (let i = 0; i < word.length; ++i) {
                    keyClick(Qt.Key_Backspace)
                    wait(0)
                }
            }
            compare(index.count, index.model.totalCount)
        }

        function test_tallerPreviewIsCut() {
            for (let i = 0; i < index.count; ++i) {
                const row = rowAt(i)
                if (!row.hasPreview) continue
                compare(row.previewFrame.height, row.previewHeight)
                verify(row.previewFrame.clip)
            }
        }

        function luminance(c) {
            const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }
        function laid(ink, ground) {
            const a = ink.a
            return Qt.rgba(a * ink.r + (1 - a) * ground.r, a * ink.g + (1 - a) * ground.g,
                           a * ink.b + (1 - a) * ground.b, 1)
        }
        function contrast(ink, ground) {
            const l1 = luminance(laid(ink, ground)), l2 = luminance(ground)
            return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05)
        }

        function test_rowSmallPrintReadable_data() {
            return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
        }

        // The summary and the category title read at 4.5:1 on the row,
        // which is laid over the window's background.
        function test_rowSmallPrintReadable(data) {
            Appearance.preferredScheme = data.scheme
            const row = rowAt(0)
            const ground = laid(row.children[0].color, AppTheme.windowBackground)
            for (const name of ["componentIndex.summary", "componentIndex.category"]) {
                const text = findChild(row, name)
                verify(text, name)
                const ratio = contrast(text.color, ground)
                verify(ratio >= 4.5, name + " " + text.color + " on " + ground + ": " + ratio.toFixed(2))
            }
        }

        // Previews that fill their stage stop at its padding of 14 on each
        // side, so no rim, edge or status line is cut at the rounded frame.
        function test_fillingPreviewsKeepThePadding() {
            const filling = ["TorusKnotView", "CliffordAttractorView", "LissajousView", "OrviaBackdrop",
                             "AnimatedGradient", "GridPattern", "ThemedMandelbrot", "ThemedJulia",
                             "ThemedSierpinski", "glassModal()", "SpaceMap", "WorkstationLeftColumn"]
            const seen = []
            for (let i = 0; i < index.count; ++i) {
                const row = rowAt(i)
                if (!filling.includes(row.name)) continue
                seen.push(row.name)
                tryVerify(() => row.previewFrame.preview !== null, 5000, row.name)
                const preview = row.previewFrame.preview
                const frame = row.previewFrame
                verify(preview.width <= frame.width - 28 && preview.height <= frame.height - 28,
                       row.name + " " + preview.width + "x" + preview.height + " in " + frame.width + "x" + frame.height)
            }
            compare(seen.length, filling.length)
        }

        // Every preview is laid out at its own size, centred on its stage:
        // one that fits keeps the padding of 14, a larger one is cut at the
        // frame, which keeps the entry's height, and is never drawn smaller.
        function test_previewsKeepTheirOwnSize() {
            const off = []
            let seen = 0
            let larger = 0
            for (let i = 0; i < index.count; ++i) {
                const row = rowAt(i)
                if (!row.hasPreview) continue
                tryVerify(() => row.previewFrame.preview !== null, 5000, row.name)
                const frame = row.previewFrame
                const preview = frame.preview
                const at = preview.mapToItem(frame, 0, 0)
                const end = preview.mapToItem(frame, preview.width, preview.height)
                ++seen
                if (preview.width > frame.width - 28 || preview.height > frame.height - 28) ++larger
                const ownSize = Math.abs(end.x - at.x - preview.width) < 0.5
                              && Math.abs(end.y - at.y - preview.height) < 0.5
                // Centring lays an odd size on whole pixels: half a pixel off.
                const centred = Math.abs(at.x + end.x - frame.width) <= 1.5
                              && Math.abs(at.y + end.y - frame.height) <= 1.5
                if (!ownSize || !centred || frame.height !== row.previewHeight || !frame.clip)
                    off.push(row.name + " from " + at.x.toFixed(1) + "," + at.y.toFixed(1) + " to "
                             + end.x.toFixed(1) + "," + end.y.toFixed(1) + " in " + frame.width + "x" + frame.height)
            }
            verify(seen > 100, seen + " previews")
            verify(larger > 0, "no preview larger than its stage at this width")
            compare(off, [])
        }

        // With the focus in the search field, the keyboard scrolls the page
        // and typing still goes to the field.
        function test_keyboardScrollsThePage() {
            const field = findChild(index.headerItem, "componentIndex.search")
            verify(field)
            field.forceActiveFocus()
            const start = index.contentY
            keyClick(Qt.Key_PageDown)
            verify(index.contentY > start + index.height / 2, "page down to " + index.contentY)
            const paged = index.contentY
            keyClick(Qt.Key_Down)
            verify(index.contentY > paged)
            keyClick(Qt.Key_Up)
            for (let i = 0; i < 3; ++i) keyClick(Qt.Key_PageUp)
            verify(index.atYBeginning, "back up to " + index.contentY)
            verify(field.activeFocus)
            keyClick(Qt.Key_G)
            compare(index.query, "g")
            field.text = ""
        }
    }
}
