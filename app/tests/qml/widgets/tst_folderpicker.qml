import QtQuick
import QtTest
import Orvia
import Kelvaro

// "Add Folder…" replaces the folders, or adds to them when several are
// allowed (the same folder twice stays twice); a cancel changes nothing.
// The chooser is answered through the Files test seam.
Item {
    width: 400
    height: 200

    FolderPickerButton {
        id: picker
    }

    TestCase {
        name: "FolderPickerButton"
        when: windowShown

        function cleanup() {
            Files.stopAnsweringChoosers()
        }

        function test_oneFolderReplaces() {
            picker.allowsMultiple = false
            picker.selectedFolders = ["/old"]
            Files.answerChoosers(["/new"])
            mouseClick(picker)
            compare(picker.selectedFolders, ["/new"])
            compare(Files.lastChooserRequest().several, false)
        }

        function test_severalAdd() {
            picker.allowsMultiple = true
            picker.selectedFolders = ["/a"]
            Files.answerChoosers(["/b"])
            mouseClick(picker)
            mouseClick(picker)
            compare(picker.selectedFolders, ["/a", "/b", "/b"])
            compare(Files.lastChooserRequest().several, true)
        }

        function test_cancelChangesNothing() {
            picker.selectedFolders = ["/kept"]
            Files.answerChoosers([])
            mouseClick(picker)
            compare(picker.selectedFolders, ["/kept"])
        }
    }
}
