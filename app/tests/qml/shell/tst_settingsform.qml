// The Settings form writes a key only when the user uses a control, and a
// stored value that no row holds leaves its picker empty.
import QtQuick
import QtQuick.Controls
import QtTest
import Orvia.platform
import Kelvaro

Item {
    id: root

    width: 480
    height: 720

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
