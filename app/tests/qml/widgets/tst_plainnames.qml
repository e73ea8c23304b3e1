import QtQuick
import QtQuick.Controls
import QtTest
import Orvia.instruments
import Kelvaro.Widgets
import Kelvaro.Duplicates
import KelvaroFixtures

// Names are shown as they are, never read as markup: a file named
// "<b>tag&amp;.html" reads so in a copy's row and its tooltip, in a skipped
// entry and in the map's trail; a name that is not valid UTF-8 shows its
// bytes as escapes and its tooltip says so.
Item {
    id: root
    width: 700
    height: 400

    readonly property string markupName: "<b>tag&amp;.html"
    readonly property string markupPath: "/srv/dup/" + markupName
    // A key whose name holds the byte 0xFF (held as U+DCFF) and a tag.
    readonly property string heldPath: "/srv/x\uDCFF<i>.bin"

    CopyFaces {
        id: faces
    }
    Component {
        id: copyComponent
        CopyRow {
            width: root.width
            index: 0
            modelData: faces.make({ path: root.markupPath, title: root.markupName, dateLine: "Dec 1, 2026",
                                    tickable: true })
        }
    }
    Component {
        id: skippedComponent
        SkippedRow {
            width: root.width
            path: root.heldPath
            shownName: PathDisplay.name(root.heldPath)
            folder: PathDisplay.shown("/srv")
            dir: false
            reasonTitle: "Unreadable"
            explanation: "Could not be read."
            unread: true
        }
    }
    Component {
        id: trailComponent
        BreadcrumbTrail {
            width: root.width
            height: 24
            crumbs: [{ id: 1, name: "/srv" }, { id: 2, name: root.markupName }]
        }
    }
    Component {
        id: referenceComponent
        Text {
            textFormat: Text.PlainText
        }
    }

    TestCase {
        id: testCase
        name: "PlainNames"
        when: windowShown

        function findText(item, text) {
            if (item instanceof Text && item.text === text) return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findText(item.children[i], text)
                if (found) return found
            }
            if (item.contentItem && item.contentItem !== item) return findText(item.contentItem, text)
            return null
        }

        // The text item draws `literal` character for character: as wide and
        // as many lines as a plain text of it in the same font.
        function showsLiterally(item, literal) {
            const reference = createTemporaryObject(referenceComponent, root, { text: literal, font: item.font })
            verify(Math.abs(item.contentWidth - reference.contentWidth) < 1,
                   "draws " + item.contentWidth + " wide, the literal text " + reference.contentWidth)
            compare(item.lineCount, reference.lineCount)
        }

        function hoverForToolTip(item) {
            const tip = testCase.ToolTip.toolTip
            mouseMove(item, 4, item.height / 2)
            tryVerify(() => tip.visible && tip.opened, 3000, "no tooltip")
            waitForRendering(tip.contentItem)
            return tip
        }

        function cleanup() {
            mouseMove(root, root.width - 2, root.height - 2)
            tryVerify(() => !testCase.ToolTip.toolTip.visible)
        }

        function test_copyRowAndItsToolTip() {
            const row = createTemporaryObject(copyComponent, root)
            waitForRendering(row)
            const title = findChild(row, "copyTitle")
            compare(title.text, root.markupName)
            showsLiterally(title, root.markupName)
            const tip = hoverForToolTip(title)
            showsLiterally(tip.contentItem, root.markupPath)
        }

        function test_skippedRowAndItsNote() {
            const row = createTemporaryObject(skippedComponent, root)
            waitForRendering(row)
            const name = findChild(row, "rowName")
            compare(name.text, "x\\xFF<i>.bin")
            showsLiterally(name, "x\\xFF<i>.bin")
            const tip = hoverForToolTip(name)
            showsLiterally(tip.contentItem, "/srv/x\\xFF<i>.bin\n"
                           + "This name is not valid text; bytes that are not UTF-8 are shown as \\xFF and a backslash as \\\\.")
        }

        function test_trail() {
            const trail = createTemporaryObject(trailComponent, root)
            waitForRendering(trail)
            const crumb = findText(trail, root.markupName)
            verify(crumb, "no crumb")
            showsLiterally(crumb, root.markupName)
        }

        // Look-alikes read apart; a valid name is shown as it is.
        function test_shownForms() {
            compare(PathDisplay.shown("/srv/x\uDCFF.bin"), "/srv/x\\xFF.bin")
            compare(PathDisplay.shown("/srv/x\uDCFE.bin"), "/srv/x\\xFE.bin")
            compare(PathDisplay.shown("/srv/x\\xFF.bin"), "/srv/x\\xFF.bin")
            verify(PathDisplay.escaped("/srv/x\uDCFF.bin"))
            verify(!PathDisplay.escaped("/srv/x\\xFF.bin"))
            compare(PathDisplay.name("/srv/d\uDCFE/x\\y.bin"), "x\\y.bin")
        }
    }
}
