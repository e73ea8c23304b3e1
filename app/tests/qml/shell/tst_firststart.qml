// First start on an empty settings file: the main window's tabs, status
// line and commands, and the Settings form's choices; nothing is written.
import QtQuick
import QtQuick.Controls
import QtTest
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Settings
import Kelvaro.Shell

Item {
    id: root

    width: 1100
    height: 750

    TestCase {
        id: testCase

        name: "FirstStart"
        when: windowShown

        Component {
            id: contentView
            ContentView {
                width: 1100
                height: 750
            }
        }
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
        function texts(root) {
            return collect(root, i => i instanceof Text && i.visible, []).map(i => i.text);
        }
        function named(root, name) {
            return collect(root, i => i.objectName === name, [])[0];
        }

        function test_firstStart() {
            compare(UserDefaults.keys().join(", "), "");
            const view = createTemporaryObject(contentView, root);
            waitForRendering(view);

            const tabs = collect(view, i => i instanceof ShellTabButton, []);
            compare(tabs.map(t => t.title), ["Compare", "Duplicates", "Disk Space", "Results"]);
            compare(tabs.filter(t => t.selected).map(t => t.title), ["Compare"]);

            compare(named(view, "scanState").text, "Ready");
            compare(named(view, "summary").text, "kelvaro " + view.models.version);
            // The idle dot is the secondary colour of the scheme.
            const dot = named(view, "statusDot").color;
            verify(Qt.colorEqual(dot, Qt.rgba(0, 0, 0, 0.5)) || Qt.colorEqual(dot, Qt.rgba(1, 1, 1, 0.55)), dot);

            const pills = collect(view, i => i instanceof PillButton && i.visible, []);
            compare(pills.map(p => p.text), ["Compare Folders"]);
            verify(!pills[0].enabled);
            const shown = texts(view);
            verify(shown.indexOf("Clear Results") < 0);

            const settings = createTemporaryObject(settingsView, root);
            waitForRendering(settings);
            compare(named(settings, "Theme").displayText, "System");
            compare(named(settings, "Minimum file size").displayText, "No minimum");
            compare(named(settings, "Threads").displayText, "Auto (CPU count)");
            const segments = collect(settings, i => i instanceof AbstractButton && i.text === "Glass", []);
            compare(segments.length, 1);
            verify(segments[0].checked);
            const swatches = collect(settings, i => i instanceof SettingsSwatch && i.current, []);
            compare(swatches.map(s => s.name), ["Mint"]);
            compare(named(settings, "Include hidden files").checked, true);
            compare(named(settings, "Follow symbolic links").checked, false);
            compare(named(settings, "Move to Trash by default").checked, true);

            // Looking is not choosing. (The disk-space model stores its map
            // style, normalised, when it is made.)
            compare(UserDefaults.keys().filter(k => k !== "spaceMapStyle").join(", "), "");
        }
    }
}
