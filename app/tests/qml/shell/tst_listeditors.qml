// The Never Scan and protected-folder editors of the Settings form, driven
// from the keyboard and through the choosers' test seam.
import QtQuick
import QtQuick.Controls
import QtTest
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Settings

Item {
    id: root

    width: 480
    height: 720

    TestCase {
        id: testCase

        name: "ListEditors"
        when: windowShown

        Component {
            id: neverScan
            NeverScanEditor {
                width: 440
            }
        }
        Component {
            id: protectedFolders
            ProtectedFoldersEditor {
                width: 440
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
        function rows(root) {
            return collect(root, i => i instanceof ListEntryRow, []);
        }

        function cleanup() {
            Files.stopAnsweringChoosers();
            const keys = UserDefaults.keys();
            for (let i = 0; i < keys.length; ++i)
                UserDefaults.remove(keys[i]);
        }

        function test_nameFromTheKeyboard() {
            const editor = createTemporaryObject(neverScan, root);
            const field = named(editor, "neverScanName");
            const add = named(editor, "addName");
            field.forceActiveFocus();
            for (const c of "  Taxes  ")
                keyClick(c, c === "T" ? Qt.ShiftModifier : Qt.NoModifier);
            compare(field.text, "  Taxes  ");
            keyClick(Qt.Key_Return);
            compare(field.text, "");
            compare(UserDefaults.value("customExcludes"), ["Taxes"]);
            compare(rows(editor).map(r => r.symbol), ["textformat"]);

            field.text = "Photos/2019";
            keyClick(Qt.Key_Return);
            compare(field.text, "Photos/2019");
            compare(UserDefaults.value("customExcludes"), ["Taxes"]);

            field.text = "   ";
            verify(!add.enabled);
            keyClick(Qt.Key_Return);
            compare(field.text, "   ");
            field.text = " x";
            verify(add.enabled);
        }

        function test_choosersAddInOrder() {
            const editor = createTemporaryObject(neverScan, root);
            Files.answerChoosers(["/srv/archive/", "/home/ann/secrets.txt"]);
            const addFile = collect(editor, i => i instanceof Button && i.text === "Add File…", [])[0];
            mouseClick(addFile);
            compare(Files.lastChooserRequest().kind, "files");
            compare(Files.lastChooserRequest().confirmLabel, "Never Scan");
            compare(UserDefaults.value("customExcludes"), ["/srv/archive", "/home/ann/secrets.txt"]);
            compare(rows(editor).map(r => r.symbol), ["folder", "folder"]);
            named(editor, "remove /srv/archive").clicked();
            compare(UserDefaults.value("customExcludes"), ["/home/ann/secrets.txt"]);
            Files.answerChoosers(["/srv/media/"]);
            const addFolder = collect(editor, i => i instanceof Button && i.text === "Add Folder…", [])[0];
            addFolder.clicked();
            compare(Files.lastChooserRequest().kind, "folders");
            compare(Files.lastChooserRequest().several, true);
            compare(Files.lastChooserRequest().confirmLabel, "Never Scan");
            compare(UserDefaults.value("customExcludes"), ["/home/ann/secrets.txt", "/srv/media"]);
        }

        function test_protectSkipsKnownFolders() {
            ProtectedFolders.add("/data/b");
            const editor = createTemporaryObject(protectedFolders, root);
            Files.answerChoosers(["/data/a", "/data/b", "/data/c"]);
            const add = collect(editor, i => i instanceof Button && i.text === "Add Folder…", [])[0];
            mouseClick(add);
            compare(Files.lastChooserRequest().confirmLabel, "Protect");
            compare(ProtectedFolders.folders, ["/data/b", "/data/a", "/data/c"]);
            compare(rows(editor).map(r => r.symbol), ["lock.shield", "lock.shield", "lock.shield"]);
            named(editor, "remove /data/a").clicked();
            compare(ProtectedFolders.folders, ["/data/b", "/data/c"]);
            ProtectedFolders.remove("/data/b");
            ProtectedFolders.remove("/data/c");
        }
    }
}
