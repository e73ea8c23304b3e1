// The main window from the keyboard: on every tab, each stop of the Tab key
// (the header's tabs and its command button among them) shows that it has
// the keyboard.
import QtQuick
import QtTest
import Kelvaro
import "../tabstops.js" as TabStops

Item {
    id: root

    width: 1100
    height: 750

    // Takes the keyboard between two looks at a control.
    Item {
        id: neutral
    }

    TestCase {
        id: testCase

        name: "TabStops"
        when: windowShown

        Component {
            id: contentView
            ContentView {
                width: 1100
                height: 750
            }
        }

        function test_everyStopIsMarked_data() {
            return [{ tag: "compare", tab: "compare" }, { tag: "duplicates", tab: "duplicates" },
                    { tag: "disk space", tab: "diskSpace" }, { tag: "results", tab: "results" }]
        }
        function test_everyStopIsMarked(data) {
            const view = createTemporaryObject(contentView, root)
            view.models.selectedTab = data.tab
            waitForRendering(view)
            neutral.forceActiveFocus()
            const tab = TabStops.round(testCase, root, root.Window, neutral, 60)
            verify(tab.stops.length >= 5, tab.stops.length + " stops")
            compare(tab.unmarked, [])
        }
    }
}
