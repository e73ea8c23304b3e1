// The Settings form writes a key only when the user uses a control, and a
// stored value that no row holds leaves its picker empty; the Tab key marks
// every control it reaches and brings it into view.
import QtQuick
import QtQuick.Controls
import QtTest
import Orvia.platform
import Kelvaro.Settings
import "../tabstops.js" as TabStops

Item {
    id: root

    width: 480
    height: 720

    // Takes the keyboard between two looks at a control.
    Item {
        id: neutral
    }

    TestCase {
        id: testCase

        name: "SettingsForm"
        when: windowShown

        Component {
            id: settingsView
            SettingsView {
                width: 480
                height: 720
            }
        }

        function collect(item, test, out) {
            if (test(item))
                out.push(item);
            const kids = item.children ?? [];
            for (let i = 0; i < kids.length; ++i)
                collect(kids[i], test, out);
            return out;
        }
        function named(root, name) {
            return collect(root, i => i.objectName === name, [])[0];
        }

        function cleanup() {
            const keys = UserDefaults.keys();
            for (let i = 0; i < keys.length; ++i)
                UserDefaults.remove(keys[i]);
        }

        function test_unmatchedValueLeavesPickerEmpty() {
            UserDefaults.setValue("threadCount", 6);
            const view = createTemporaryObject(settingsView, root);
            waitForRendering(view);
            const threads = named(view, "Threads");
            compare(threads.currentIndex, -1);
            compare(threads.displayText, "");
            compare(UserDefaults.value("threadCount"), 6);
        }

        function test_toggleWritesOnFlip() {
            const view = createTemporaryObject(settingsView, root);
            waitForRendering(view);
            view.scrollToEnd();
            waitForRendering(view);
            const trash = named(view, "Move to Trash by default");
            verify(!UserDefaults.contains("deleteToTrash"));
            mouseClick(trash);
            compare(UserDefaults.value("deleteToTrash"), false);
            compare(trash.checked, false);
            mouseClick(trash);
            compare(UserDefaults.value("deleteToTrash"), true);
        }

        // Every stop of the Tab key shows that it has the keyboard, the
        // accent swatches among them.
        function test_everyStopIsMarked() {
            const view = createTemporaryObject(settingsView, root);
            waitForRendering(view);
            neutral.forceActiveFocus();
            const tab = TabStops.round(testCase, root, root.Window, neutral, 80);
            const swatches = tab.stops.filter(stop => String(stop).startsWith("SettingsSwatch"));
            verify(swatches.length >= 5, swatches.length + " swatches");
            verify(tab.stops.length >= 15, tab.stops.length + " stops");
            compare(tab.unmarked, []);
        }

        // The form scrolls to each control the Tab key reaches, down to the
        // last and back up to the first.
        function test_tabScrollsToTheControl() {
            const view = createTemporaryObject(settingsView, root);
            waitForRendering(view);
            neutral.forceActiveFocus();
            const seen = [];
            for (let i = 0; i < 80; ++i) {
                keyClick(Qt.Key_Tab);
                const stop = root.Window.activeFocusItem;
                if (!stop || seen.includes(stop))
                    break;
                seen.push(stop);
                waitForRendering(view);
                const top = stop.mapToItem(view, 0, 0).y;
                verify(top >= 0 && top + stop.height <= view.height,
                       String(stop) + " " + stop.objectName + " from " + top + " to " + (top + stop.height)
                       + " in " + view.height);
            }
            verify(seen.length >= 15, seen.length + " stops");
        }

        function test_surfaceSegmentWrites() {
            const view = createTemporaryObject(settingsView, root);
            waitForRendering(view);
            const instrument = collect(view, i => i instanceof AbstractButton && i.text === "Instrument", [])[0];
            mouseClick(instrument);
            compare(UserDefaults.value("surface"), 2);
            verify(instrument.checked);
            compare(view.instrument, true);
            compare(view.Environment.instrumentStyle, true);
        }
    }
}
