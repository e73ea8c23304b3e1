// The model picker sheet: a row tap selects once and closes, Done selects
// nothing, edit mode, chips, the selection's checkmark, and the preview's
// choices surviving a rebuild.
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ModelPickerSheet"
    width: 500
    height: 700
    when: windowShown
    visible: true

    property var selected: []
    property int dismissed: 0

    Component {
        id: sheetComponent
        ModelPickerSheet {
            width: 380
            height: 520
            models: ModelCatalogs.sampleModels()
            selectedId: ModelCatalogs.sampleSelection()
            onSelect: id => testCase.selected.push(id)
            onDismiss: testCase.dismissed++
            prefs: ModelPickerPrefs {
                storageKey: "test.modelPicker"
            }
        }
    }
    Component {
        id: previewComponent
        ModelPickerPreview {}
    }

    function make() {
        testCase.selected = []
        testCase.dismissed = 0
        UserDefaults.remove("test.modelPicker")
        const sheet = createTemporaryObject(sheetComponent, testCase)
        verify(sheet)
        waitForRendering(sheet)
        return sheet
    }
    function row(sheet, identifier) {
        let found = null
        tryVerify(() => (found = findChild(sheet, identifier)) !== null && found.width > 0, 3000, identifier)
        return found
    }

    function test_rowTapSelectsOnceAndCloses() {
        const sheet = make()
        const target = row(sheet, "modelPicker.model.corvid-opal-4-5")
        mouseClick(target, 40, target.height / 2)
        compare(testCase.selected, ["corvid-opal-4-5"])
        compare(testCase.dismissed, 1)
    }

    // The header drawn above a row after the rows are rebuilt.
    function headerAbove(sheet, item) {
        const list = findChild(sheet, "rows")
        let best = null
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.objectName === "sectionHeader" && child.visible && child.y < item.y
                    && (best === null || child.y > best.y))
                best = child
        }
        return best ? best.text : ""
    }
    function test_sectionHeadersAfterARebuild() {
        const sheet = make()
        mouseClick(findChild(sheet, "modelPicker.edit"))
        const vega = row(sheet, "modelPicker.edit.lumen-vega-3-1")
        tryVerify(() => headerAbove(sheet, vega) === "Lumen")
        mouseClick(findChild(sheet, "modelPicker.edit"))
        const opal = row(sheet, "modelPicker.model.corvid-opal-4-5")
        tryVerify(() => headerAbove(sheet, opal) === "Corvid")
    }

    function test_leadingSwipePins() {
        const sheet = make()
        const target = row(sheet, "modelPicker.model.corvid-opal-4-5")
        const swipeRow = findChild(target, "pickRow")
        mouseDrag(swipeRow, 20, swipeRow.height / 2, 150, 0)
        tryVerify(() => swipeRow.swipe.complete)
        mouseClick(swipeRow, 40, swipeRow.height / 2)
        compare(sheet.prefs.pinned, ["corvid-opal-4-5"])
        compare(testCase.selected, [])
    }

    function test_doneSelectsNothing() {
        const sheet = make()
        mouseClick(findChild(sheet, "modelPicker.done"))
        compare(testCase.selected, [])
        compare(testCase.dismissed, 1)
    }

    function test_selectionMarkAndChips() {
        const sheet = make()
        const current = row(sheet, "modelPicker.model.vertex-corvid-opal-4-6")
        verify(findChild(current, "checkmark").visible)
        compare(findChild(current, "secondLine").text.indexOf("Vertex"), 0)
        compare(sheet.list.providers, ["Corvid", "Lumen", "Tessel", "Nimbo"])
        mouseClick(findChild(sheet, "chip-Lumen"))
        compare(sheet.list.provider, "Lumen")
        tryVerify(() => findChild(sheet, "modelPicker.model.corvid-opal-4-5") === null)
        mouseClick(findChild(sheet, "chip-Lumen"))
        compare(sheet.list.provider, undefined)
        compare(findChild(sheet, "footer").text,
                "Only the newest two of each model line are listed \u2014 5 older hidden.")
    }

    function test_editModeHidesAndPins() {
        const sheet = make()
        mouseClick(findChild(sheet, "modelPicker.edit"))
        verify(sheet.editing)
        compare(findChild(sheet, "navigationTitle").text, "Edit Models")
        mouseClick(findChild(row(sheet, "modelPicker.edit.corvid-opal-4-5"), "pinButton"))
        compare(sheet.prefs.pinned, ["corvid-opal-4-5"])
        // Pinning rebuilds the rows: find the row again before the next click.
        wait(0)
        const edit = row(sheet, "modelPicker.edit.corvid-opal-4-5")
        mouseClick(findChild(edit, "eye"))
        compare(sheet.prefs.hidden, ["corvid-opal-4-5"])
        verify(!findChild(edit, "routeMenu").visible)
        const routed = row(sheet, "modelPicker.edit.vertex-corvid-opal-4-6")
        verify(findChild(routed, "routeMenu").visible)
        mouseClick(findChild(sheet, "modelPicker.edit"))
        verify(!sheet.editing)
        // Hidden and pinned: listed nowhere in pick mode.
        tryVerify(() => findChild(sheet, "modelPicker.model.corvid-opal-4-5") === null)
    }

    function test_previewChoicesSurviveARebuild() {
        const first = createTemporaryObject(previewComponent, testCase)
        waitForRendering(first)
        first.prefs.showOlder = !first.prefs.showOlder
        const wanted = first.prefs.showOlder
        first.prefs.chooseRoute("vertex-corvid-opal-4-6", "corvid-opal-4-6")
        first.destroy()
        wait(0)
        const second = createTemporaryObject(previewComponent, testCase)
        waitForRendering(second)
        compare(second.prefs.showOlder, wanted)
        compare(second.prefs.routeChoice["vertex-corvid-opal-4-6"], "corvid-opal-4-6")
        compare(UserDefaults.contains("catalog.modelPickerPreview"), false)
    }
}
