import QtQuick
import QtTest
import Orvia.platform
import Kelvaro.Widgets

// "Add Folder…" hands the chooser's folders to the screen (several when
// allowed), and nothing on a cancel; it keeps no list of its own. The
// chooser is answered through the Files test seam.
Item {
    width: 400
    height: 200

    FolderPickerButton {
        id: picker
    }

    SignalSpy {
        id: chosen
        target: picker
        signalName: "chosen"
    }

    TestCase {
        name: "FolderPickerButton"
        when: windowShown

        function init() {
            chosen.clear()
        }
        function cleanup() {
            Files.stopAnsweringChoosers()
        }

        function test_choice_data() {
            return [
                { tag: "one folder", several: false, answer: ["/new"] },
                { tag: "several", several: true, answer: ["/a", "/b"] }
            ]
        }
        function test_choice(data) {
            picker.allowsMultiple = data.several
            Files.answerChoosers(data.answer)
            mouseClick(picker)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], data.answer)
            compare(Files.lastChooserRequest().several, data.several)
        }

        function test_cancelHandsNothing() {
            Files.answerChoosers([])
            mouseClick(picker)
            compare(chosen.count, 0)
        }
    }
}
