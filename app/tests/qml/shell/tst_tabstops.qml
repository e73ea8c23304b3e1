// The main window from the keyboard: on every tab, each stop of the Tab key
// (the header's tabs and its command button among them) shows that it has
// the keyboard; so do the Results page's suggestion and growth rows, which
// show only over saved scans.
import QtQuick
import QtTest
import Kelvaro.Results
import Kelvaro.Shell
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

        Component {
            id: resultRows
            Column {
                width: 500
                spacing: 8
                SuggestionRow {
                    width: 500
                    label: "Build output"
                    fraction: 0.5
                    bytes: "1.2 GB"
                }
                GrowthRow {
                    width: 500
                    path: "~/Projects/app/target"
                    delta: "+820 MB"
                }
                GrowthRow {
                    width: 500
                    path: "~/Downloads"
                    delta: "+12 MB"
                }
            }
        }

        function test_resultRowsAreMarked() {
            const rows = createTemporaryObject(resultRows, root)
            waitForRendering(rows)
            neutral.forceActiveFocus()
            const tab = TabStops.round(testCase, root, root.Window, neutral, 10)
            compare(tab.stops.length, 3)
            compare(tab.unmarked, [])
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
