// The segmented control: a click or an arrow key chooses, the caller's value
// shows as checked, and nothing is chosen past the ends.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "SegmentedControl"
    when: windowShown
    visible: true
    width: 300
    height: 80

    SegmentedControl {
        id: control
        x: 10; y: 10
        title: "Group by"
        segmentWidth: 60
        options: [
            { value: "folder", text: "Folder" },
            { value: "type", text: "Type" },
            { value: "size", text: "Size" },
        ]
        current: "type"
        onActivated: value => current = value
    }

    SegmentedControl {
        id: symbols
        x: 10; y: 40
        options: [
            { value: "bubbles", symbol: "circle.hexagongrid", help: "Bubbles" },
            { value: "treemap", symbol: "square.grid.3x3.square", help: "Treemap" },
        ]
        onActivated: value => current = value
    }

    SignalSpy { id: spy; target: control; signalName: "activated" }

    function init() {
        control.current = "type"
        spy.clear()
    }
    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
    }

    function test_clickChooses_data() { return Looks.all() }
    function test_clickChooses(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        compare(control.width, 180)
        compare(control.currentIndex, 1)
        mouseClick(control, 20, control.height / 2)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "folder")
        compare(control.current, "folder")
        compare(control.currentIndex, 0)
    }

    function test_arrowKeysMoveTheChoice() {
        control.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(control.current, "size")
        keyClick(Qt.Key_Right)
        compare(control.current, "size")
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        compare(control.current, "folder")
        compare(spy.count, 3)
    }

    function test_symbolsWithHelp() {
        compare(symbols.currentIndex, -1)
        verify(symbols.implicitWidth > 40)
        mouseClick(symbols, symbols.width - 10, symbols.height / 2)
        compare(symbols.current, "treemap")
    }

    function test_emptyOptions() {
        control.options = []
        compare(control.currentIndex, -1)
        control.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(spy.count, 0)
        control.options = [{ value: "folder", text: "Folder" }, { value: "type", text: "Type" },
                           { value: "size", text: "Size" }]
    }
}
