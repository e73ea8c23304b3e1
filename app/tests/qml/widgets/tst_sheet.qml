import QtQuick
import QtTest
import Kelvaro.Widgets

// The sheet frame's one Escape rule: an open sheet asks to close, a busy
// one (a delete runs) and a closed one do not; only the sheet's own
// handler closes it.
Item {
    width: 600
    height: 400

    Sheet {
        id: sheet
        width: 300
        height: 200
    }

    SignalSpy {
        id: requests
        target: sheet
        signalName: "closeRequested"
    }

    TestCase {
        name: "Sheet"
        when: windowShown

        function cleanup() {
            sheet.busy = false
            sheet.close()
            tryCompare(sheet, "visible", false)
            requests.clear()
        }

        function test_escape_data() {
            return [
                { tag: "open", open: true, busy: false, asks: 1 },
                { tag: "busy", open: true, busy: true, asks: 0 },
                { tag: "closed", open: false, busy: false, asks: 0 }
            ]
        }
        function test_escape(data) {
            sheet.busy = data.busy
            if (data.open) {
                sheet.open()
                tryCompare(sheet, "opened", true)
            }
            keyClick(Qt.Key_Escape)
            compare(requests.count, data.asks)
            // Escape itself never closes it.
            compare(sheet.visible, data.open)
        }

        // A press outside the card keeps it open.
        function test_pressOutsideKeepsIt() {
            sheet.open()
            tryCompare(sheet, "opened", true)
            mouseClick(sheet.parent, 5, 5)
            verify(sheet.visible)
            compare(requests.count, 0)
        }
    }
}
