// The sheet panel's layout and the drawer: its geometry collapsed and open,
// taps, and real drags and flicks with the mouse (quick and slow) and with
// touch.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "MobileSheet"
    width: 420
    height: 640
    when: windowShown
    visible: true

    Component {
        id: panelComponent
        GlassSheetPanel {
            width: 300
            Rectangle { width: 120; height: 30; color: "red" }
        }
    }

    Component {
        id: cardComponent
        Item {
            width: 380
            height: 560
            property alias card: card
            GlassControlCard {
                id: card
                anchors.fill: parent
                header: Component {
                    Item {
                        property bool expanded: false
                        objectName: "header"
                        implicitHeight: 20
                        Rectangle {
                            objectName: "headerButton"
                            anchors.right: parent.right
                            width: 40
                            height: 20
                            color: "transparent"
                            TapHandler { }
                        }
                    }
                }
                content: Component {
                    Column {
                        objectName: "cardContent"
                        Repeater {
                            model: 30
                            Rectangle { width: 100; height: 40; color: "transparent" }
                        }
                    }
                }
            }
        }
    }

    function test_panelWithAndWithoutGrabber() {
        const panel = createTemporaryObject(panelComponent, testCase)
        const content = findChild(panel, "content")
        const grabber = findChild(panel, "grabber")
        compare(grabber.y, 8)
        compare(grabber.width, 40)
        compare(grabber.height, 5)
        compare(content.y, 27)
        compare(content.x, 16)
        // The grabber is centred over the 120-point content column.
        compare(grabber.x, 16 + (120 - 40) / 2)
        compare(panel.height, 27 + 30 + 16)
        panel.showsGrabber = false
        verify(!grabber.visible)
        compare(content.y, 16)
        compare(panel.height, 16 + 30 + 16)
        compare(panel.width, 300)
    }

    function glassOf(card) { return findChild(card, "glass") }
    function barOf(card) { return findChild(card, "bar") }

    // Waits until the drawer's spring has come to rest: the animation ends on
    // its target exactly, while on the way it swings past the target and
    // back, where a compare's own tolerance would already let it through.
    function settle(card) {
        const target = card.expanded ? 1 : 0
        tryVerify(() => card.openness === target, 5000, "the drawer's spring comes to rest at " + target)
    }

    // Waits until the glass stands exactly on the given rectangle.
    function waitForGlass(glass, x, y, width, height) {
        tryVerify(() => glass.x === x && glass.y === y && glass.width === width && glass.height === height, 5000,
                  "the glass stands at " + [x, y, width, height] + ", not " + [glass.x, glass.y, glass.width, glass.height])
    }

    function test_collapsedAndOpenGeometry() {
        const host = createTemporaryObject(cardComponent, testCase)
        const card = host.card
        const glass = glassOf(card)
        compare(card.expanded, false)
        compare(glass.x, 8)
        compare(glass.width, 380 - 16)
        compare(glass.height, 37 + 20)
        compare(glass.y + glass.height, 560 - 8)
        verify(findChild(card, "cardContent") === null)
        mouseClick(barOf(card))
        compare(card.expanded, true)
        waitForGlass(glass, 0, 0, 380, 560)
        compare(glass.x, 0)
        compare(glass.y, 0)
        compare(glass.width, 380)
        compare(glass.height, 560)
        compare(barOf(card).height, 29 + 20)
        verify(findChild(card, "cardContent") !== null)
        compare(findChild(card, "header").expanded, true)
        // Content taller than the card scrolls under the bar.
        const scroller = findChild(card, "scroller")
        verify(scroller.contentHeight > scroller.height)
        mouseClick(barOf(card))
        compare(card.expanded, false)
        compare(findChild(card, "header").expanded, false)
        waitForGlass(glass, 8, 560 - 8 - (37 + 20), 380 - 16, 37 + 20)
        compare(glass.height, 37 + 20)
        verify(findChild(card, "cardContent") === null)
    }

    // Drags on the bar with the mouse: each row is a sequence of moves
    // (dy, milliseconds since the previous event) from the bar's middle.
    function test_mouseDrags_data() {
        return [
            { tag: "quick 10-point flick up opens", open: false, moves: [[-5, 10], [-10, 10]], after: true },
            { tag: "quick 10-point flick in one move opens", open: false, moves: [[-10, 16]], after: true },
            { tag: "quick 10-point flick down closes", open: true, moves: [[5, 10], [10, 10]], after: false },
            { tag: "slow 10-point drag up keeps", open: false, moves: [[-5, 1000], [-10, 1000]], after: false },
            { tag: "slow 10-point drag in one move keeps", open: false, moves: [[-10, 1000]], after: false },
            { tag: "30 points up, slowly, opens", open: false, moves: [[-15, 1000], [-30, 1000]], after: true },
            { tag: "40 points down closes", open: true, moves: [[15, 1000], [40, 1000]], after: false },
            { tag: "slow small drag down keeps open", open: true, moves: [[5, 1000], [10, 1000]], after: true },
            { tag: "up on an open card keeps it", open: true, moves: [[-15, 10], [-40, 10]], after: true },
            { tag: "down on a closed card keeps it", open: false, moves: [[15, 10], [40, 10]], after: false },
            { tag: "30 up, held still, then let go, opens", open: false, moves: [[-15, 400], [-30, 400]],
              hold: 1500, after: true },
            { tag: "30 down, held still, then let go, closes", open: true, moves: [[15, 400], [30, 400]],
              hold: 1500, after: false },
        ]
    }
    function test_mouseDrags(data) {
        const host = createTemporaryObject(cardComponent, testCase)
        const card = host.card
        if (data.open) {
            mouseClick(barOf(card))
            settle(card)
        }
        const bar = barOf(card)
        const x = 60
        const y = bar.height / 2
        mousePress(bar, x, y)
        for (const [dy, ms] of data.moves)
            mouseMove(bar, x, y + dy, ms)
        const last = data.moves[data.moves.length - 1][0]
        mouseRelease(bar, x, y + last, Qt.LeftButton, Qt.NoModifier, data.hold ?? 1)
        compare(card.expanded, data.after)
    }

    function test_dragStartedOnTheHeadersButtonStillMovesTheDrawer() {
        const host = createTemporaryObject(cardComponent, testCase)
        const card = host.card
        const button = findChild(card, "headerButton")
        mousePress(button, 20, 10)
        mouseMove(button, 20, -10, 1000)
        mouseMove(button, 20, -30, 1000)
        mouseRelease(button, 20, -30, Qt.LeftButton, Qt.NoModifier, 1)
        compare(card.expanded, true)
    }

    // Touch reaches the drawer: a tap toggles it, and a quick 10-point flick
    // throws it open and shut. The events go back to back, so the flick is
    // quick however busy the machine is (touch carries the real clock; the
    // slow drags are the mouse rows above, whose clock the test sets).
    function test_touch() {
        const host = createTemporaryObject(cardComponent, testCase)
        const card = host.card
        const bar = barOf(card)
        const x = 60
        const y = bar.height / 2
        const touch = touchEvent(bar)
        touch.press(0, bar, x, y).commit()
        touch.release(0, bar, x, y).commit()
        compare(card.expanded, true)
        settle(card)
        touch.press(0, bar, x, y).commit()
        touch.release(0, bar, x, y).commit()
        compare(card.expanded, false)
        settle(card)
        touch.press(0, bar, x, y).commit()
        touch.move(0, bar, x, y - 5).commit()
        touch.move(0, bar, x, y - 10).commit()
        touch.release(0, bar, x, y - 10).commit()
        compare(card.expanded, true)
        settle(card)
        const openBar = barOf(card)
        const top = openBar.height / 2
        touch.press(0, openBar, x, top).commit()
        touch.move(0, openBar, x, top + 5).commit()
        touch.move(0, openBar, x, top + 10).commit()
        touch.release(0, openBar, x, top + 10).commit()
        compare(card.expanded, false)
    }
}
