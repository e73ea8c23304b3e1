// Preferences declared in QML, as the catalogue's sample has them: a sheet
// built afresh over stored choices shows them (pins first, hidden models
// gone, the older-versions switch on), because loading announces them.
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ModelPickerPrefsDeclared"
    width: 500
    height: 700
    when: windowShown
    visible: true

    Component {
        id: sheetComponent
        ModelPickerSheet {
            width: 380
            height: 520
            models: ModelCatalogs.sampleModels()
            selectedId: ModelCatalogs.sampleSelection()
            prefs: ModelPickerPrefs {
                storageKey: "test.modelPickerDeclared"
            }
        }
    }
    Component {
        id: prefsComponent
        Item {
            property alias prefs: declared
            // Read before the preferences load, as any binding of a host is.
            readonly property var seenPinned: declared.pinned
            readonly property var seenHidden: declared.hidden
            readonly property var seenShown: declared.shown
            readonly property var seenRoutes: declared.routeChoice
            readonly property bool seenOlder: declared.showOlder
            ModelPickerPrefs {
                id: declared
                storageKey: "test.modelPickerDeclared"
            }
        }
    }

    function init() {
        UserDefaults.remove("test.modelPickerDeclared")
    }

    function test_bindingsSeeTheLoadedValues() {
        const first = createTemporaryObject(prefsComponent, testCase)
        first.prefs.pinned = ["b", "a"]
        first.prefs.hidden = ["h"]
        first.prefs.shown = ["s"]
        first.prefs.chooseRoute("m", "r")
        first.prefs.showOlder = true
        first.destroy()
        wait(0)
        const second = createTemporaryObject(prefsComponent, testCase)
        compare(second.seenPinned, ["b", "a"])
        compare(second.seenHidden, ["h"])
        compare(second.seenShown, ["s"])
        compare(second.seenRoutes["m"], "r")
        compare(second.seenOlder, true)
    }

    function test_rebuiltSheetShowsStoredChoices() {
        const first = createTemporaryObject(sheetComponent, testCase)
        waitForRendering(first)
        verify(findChild(first, "modelPicker.model.corvid-opal-4-5") !== null)
        first.prefs.pinned = ["lumen-vega-3-1"]
        first.prefs.hidden = ["corvid-opal-4-5"]
        first.prefs.showOlder = true
        first.destroy()
        wait(0)

        const sheet = createTemporaryObject(sheetComponent, testCase)
        waitForRendering(sheet)
        compare(findChild(sheet, "modelPicker.showOlder").checked, true)
        // The pinned model heads the list, the hidden one is gone.
        const pinned = findChild(sheet, "modelPicker.model.lumen-vega-3-1")
        verify(pinned !== null)
        compare(findChild(pinned, "pickRow").pinned, true)
        compare(pinned.index, 0)
        compare(findChild(sheet, "modelPicker.model.corvid-opal-4-5"), null)
    }
}
