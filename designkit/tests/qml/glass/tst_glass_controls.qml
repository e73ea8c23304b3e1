// Input on the glass controls: the modal's ways out, the buttons' pressed,
// disabled and hover states, the toggle pill.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "GlassControls"
    width: 600
    height: 400
    when: windowShown
    visible: true

    Item {
        id: host
        width: 600
        height: 400

        OrviaButton {
            id: outsideButton
            text: "Outside"
            focus: true
        }

        GlassModal {
            id: modal
            anchors.fill: parent
            maxWidth: 320
            property int dismissCount: 0
            property bool presentedAtDismiss: true
            onDismissed: {
                dismissCount += 1
                presentedAtDismiss = shown
            }
            content: Component {
                Item { implicitWidth: 200; implicitHeight: 100 }
            }
        }
    }

    OrviaButton {
        id: button
        x: 20; y: 300
        text: "Press"
    }
    GlassNavRow {
        id: row
        x: 200; y: 300
        width: 160
        title: "Home"
        icon.name: "house.fill"
    }
    GlassTogglePill {
        id: pill
        x: 400; y: 300
        label: "Focus"
    }
    SignalSpy { id: clickSpy; target: button; signalName: "clicked" }

    function init() {
        modal.presented = false
        modal.item = null
        modal.dismissCount = 0
        modal.presentedAtDismiss = true
        tryCompare(findChild(modal, "chrome"), "opacity", 0)
        outsideButton.forceActiveFocus()
    }

    function cardOf(m) {
        return findChild(m, "card")
    }

    function test_scrimClickDismissesThenCallsBack() {
        modal.presented = true
        tryCompare(findChild(modal, "chrome"), "opacity", 1)
        mouseClick(host, 10, 10)
        compare(modal.presented, false)
        compare(modal.dismissCount, 1)
        compare(modal.presentedAtDismiss, false)
    }

    function test_escapeWorksWithoutAClickFirst() {
        modal.presented = true
        const card = cardOf(modal)
        verify(card.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(modal.presented, false)
        compare(modal.dismissCount, 1)
        // Focus goes back where it was.
        tryVerify(() => outsideButton.activeFocus)
    }

    function test_clickOnTheCardStays() {
        modal.presented = true
        tryCompare(findChild(modal, "chrome"), "opacity", 1)
        const card = cardOf(modal)
        mouseClick(card, card.width / 2, card.height / 2)
        compare(modal.presented, true)
        compare(modal.dismissCount, 0)
    }

    function test_hostClosingCallsNothing() {
        modal.presented = true
        modal.presented = false
        compare(modal.dismissCount, 0)
    }

    function test_itemFormKeepsTheLastItemWhileLeaving() {
        modal.item = { name: "first" }
        compare(modal.shownItem.name, "first")
        modal.item = { name: "second" }
        compare(modal.shownItem.name, "second")
        keyClick(Qt.Key_Escape)
        compare(modal.item, null)
        compare(modal.shownItem.name, "second")
        compare(modal.dismissCount, 1)
    }

    function test_cardWidthFollowsTheOffer() {
        modal.maxWidth = 10000
        compare(modal.offeredWidth, 600 - 64)
        modal.maxWidth = 320
        compare(modal.offeredWidth, 320)
    }

    function test_buttonPressedAndDisabled() {
        mousePress(button)
        verify(button.pressed)
        tryCompare(button, "opacity", 0.85)
        tryCompare(button, "scale", 0.97)
        mouseRelease(button)
        tryCompare(button, "opacity", 1)
        compare(clickSpy.count, 1)
        button.enabled = false
        tryCompare(button, "opacity", 0.4)
        mouseClick(button)
        compare(clickSpy.count, 1)
        button.enabled = true
    }

    function test_primaryGlintOnlyWhereItBelongs() {
        button.role = "primary"
        verify(button.shimmers)
        button.kind = "bordered"
        verify(!button.shimmers)
        button.kind = "filled"
        button.enabled = false
        verify(!button.shimmers)
        button.enabled = true
        button.role = ""
    }

    function test_roleWinsOverTint() {
        button.tint = "blue"
        button.role = "destructive"
        verify(button.resolvedColor !== Qt.color("blue"))
        button.role = ""
        compare(button.resolvedColor, Qt.color("blue"))
    }

    function test_navRowHoverAndSelection() {
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => row.hovered)
        tryVerify(() => Math.abs(row.background.color.a - 0.07) < 0.01)
        row.selected = true
        tryVerify(() => Math.abs(row.background.color.a - 0.14) < 0.01)
        row.selected = false
        mouseMove(testCase, 5, 5)
    }

    function test_togglePillFlipsOncePerTap() {
        compare(pill.isOn, false)
        mouseClick(pill)
        compare(pill.isOn, true)
        mouseClick(pill)
        compare(pill.isOn, false)
    }
}
