import QtQuick
import QtTest
import Kelvaro.Widgets

// The sub-tab bar's keyboard and mouse: arrows wrap and skip disabled tabs,
// Home and End go to the first and last enabled tab, disabled tabs take no
// click, and with no enabled tab the keys are left to others.
Item {
    id: root
    width: 600
    height: 200

    property var lastUnhandled: []

    Item {
        id: outer
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => root.lastUnhandled.push(event.key)

        SubTabBar {
            id: bar
            label: "Sections"
            focus: true
        }
    }

    TestCase {
        name: "SubTabBar"
        when: windowShown

        function init() {
            root.lastUnhandled = []
            bar.forceActiveFocus()
        }

        function test_arrowsWrap() {
            bar.tabs = [{ key: "a", label: "A" }, { key: "b", label: "B" }, { key: "c", label: "C" }]
            bar.selection = "b"
            keyClick(Qt.Key_Right)
            compare(bar.selection, "c")
            keyClick(Qt.Key_Right)
            compare(bar.selection, "a")
            keyClick(Qt.Key_Left)
            compare(bar.selection, "c")
        }

        function test_disabledTabsAreSkipped() {
            bar.tabs = [{ key: "a", label: "A" }, { key: "b", label: "B", disabled: true }, { key: "c", label: "C", badge: "12" }]
            bar.selection = "a"
            keyClick(Qt.Key_Right)
            compare(bar.selection, "c")
            keyClick(Qt.Key_Home)
            compare(bar.selection, "a")
            keyClick(Qt.Key_End)
            compare(bar.selection, "c")
            const disabledTab = findChild(bar, "tab-b")
            verify(disabledTab)
            // The row places its new tabs at the next polish; click only once it has.
            tryVerify(() => findChild(bar, "tab-c").x > disabledTab.x && disabledTab.x > findChild(bar, "tab-a").x)
            compare(disabledTab.opacity, 0.4)
            mouseClick(disabledTab)
            compare(bar.selection, "c")
            mouseClick(findChild(bar, "tab-a"))
            compare(bar.selection, "a")
        }

        function test_selectionOutsideTheEnabledTabs() {
            bar.tabs = [{ key: "a", label: "A" }, { key: "b", label: "B", disabled: true }, { key: "c", label: "C" }]
            bar.selection = "b"
            verify(findChild(bar, "tab-b").isSelected)
            keyClick(Qt.Key_Right)
            compare(bar.selection, "c")
            bar.selection = "nothing"
            keyClick(Qt.Key_Left)
            compare(bar.selection, "c")
        }

        function test_noEnabledTabLeavesTheKeys() {
            bar.tabs = [{ key: "a", label: "A", disabled: true }]
            bar.selection = "a"
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Home)
            keyClick(Qt.Key_End)
            compare(bar.selection, "a")
            compare(root.lastUnhandled, [Qt.Key_Right, Qt.Key_Left, Qt.Key_Home, Qt.Key_End])
            bar.tabs = []
            keyClick(Qt.Key_Right)
            compare(bar.selection, "a")
        }

        function test_selectedSignal() {
            bar.tabs = [{ key: 1, label: "One" }, { key: 2, label: "Two" }]
            bar.selection = 1
            selectedSpy.clear()
            keyClick(Qt.Key_End)
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0], 2)
        }

        SignalSpy {
            id: selectedSpy
            target: bar
            signalName: "selected"
        }
    }
}
