// Toasts on the stepped kit clock: the copy confirmation, the presenter's
// swipe, close button and countdown, and the demo's numbering.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "Toast"
    width: 700
    height: 400
    when: windowShown
    visible: true

    Component {
        id: toastComponent
        Toast {
            width: 360
        }
    }
    Component {
        id: demoComponent
        ToastOverlayDemo {
            width: 600
            height: 300
        }
    }

    function initTestCase() {
        KitClock.setStepped(true)
    }

    function test_copyWithoutTextConfirmsForOneAndAHalfSeconds() {
        const card = createTemporaryObject(toastComponent, testCase,
                                           { toast: Toasts.make(ToastKind.Error, "Upload failed", undefined, "doc.on.doc") })
        const copy = findChild(card, "copyButton")
        verify(copy.visible)
        compare(copy.Accessible.name, "Copy")
        mouseClick(copy)
        verify(card.didAction)
        compare(copy.Accessible.name, "Copied")
        KitClock.advance(1.0)
        mouseClick(copy)
        KitClock.advance(0.51)
        verify(!card.didAction)
    }

    function test_copiesWithoutSymbolHaveNoButton() {
        const card = createTemporaryObject(toastComponent, testCase,
                                           { toast: Toasts.make(ToastKind.Info, "t", "m", undefined, "copied text") })
        verify(!findChild(card, "copyButton").visible)
    }

    function test_closeWithoutActionDoesNothing() {
        const card = createTemporaryObject(toastComponent, testCase, { toast: Toasts.make(ToastKind.Info, "t") })
        const close = findChild(card, "closeButton")
        verify(close.visible)
        mouseClick(close)
        verify(card.toast)
    }

    function test_swipeRule_data() {
        return [
            { tag: "35 up", dx: 0, dy: -35, dismissed: true },
            { tag: "35 sideways", dx: 35, dy: 0, dismissed: false },
            { tag: "exactly 30 down", dx: 0, dy: 30, dismissed: false },
        ]
    }
    function test_swipeRule(data) {
        const demo = createTemporaryObject(demoComponent, testCase)
        demo.show(ToastKind.Info)
        const card = demo.overlayItem.cardItem
        tryCompare(card, "progress", 1)
        const x0 = card.width / 2, y0 = card.height / 2
        mousePress(card, x0, y0)
        const steps = 5
        for (let i = 1; i <= steps; ++i) mouseMove(card, x0 + data.dx * i / steps, y0 + data.dy * i / steps)
        mouseRelease(card, x0 + data.dx, y0 + data.dy)
        compare(demo.overlayItem.toast === undefined || demo.overlayItem.toast === null, data.dismissed)
    }

    function test_demoNumbersAndReplacesInPlace() {
        const demo = createTemporaryObject(demoComponent, testCase)
        mouseClick(findChild(demo, "kind-" + ToastKind.Info))
        const first = demo.overlayItem.toast
        compare(first.title, "Info #1")
        compare(first.message, "Presented by toastOverlay")
        KitClock.advance(1.0)
        mouseClick(findChild(demo, "kind-" + ToastKind.Warning))
        mouseClick(findChild(demo, "kind-" + ToastKind.Warning))
        compare(demo.overlayItem.toast.title, "Warning #3")
        KitClock.advance(2.4)
        verify(demo.overlayItem.toast)
        KitClock.advance(0.2)
        verify(!demo.overlayItem.toast)
    }

    // Every transition brings the card in and takes it out again without
    // a warning (the blur's layer effect, the flip's matrix).
    function test_transitionsEnterAndLeave_data() {
        return [
            { tag: "slide", transition: ToastTransition.Slide },
            { tag: "scale", transition: ToastTransition.Scale },
            { tag: "pop", transition: ToastTransition.Pop },
            { tag: "blur", transition: ToastTransition.Blur },
            { tag: "flip", transition: ToastTransition.Flip },
        ]
    }
    function test_transitionsEnterAndLeave(data) {
        const demo = createTemporaryObject(demoComponent, testCase)
        demo.overlayItem.transition = data.transition
        demo.show(ToastKind.Success)
        const card = demo.overlayItem.cardItem
        tryCompare(card, "progress", 1)
        waitForRendering(card)
        demo.overlayItem.presenterItem.dismiss()
        tryCompare(card, "visible", false)
    }

    function test_closeButtonDismisses() {
        const demo = createTemporaryObject(demoComponent, testCase)
        demo.show(ToastKind.Error)
        tryCompare(demo.overlayItem.cardItem, "progress", 1)
        mouseClick(findChild(demo.overlayItem.cardItem, "closeButton"))
        verify(!demo.overlayItem.toast)
        tryCompare(demo.overlayItem.cardItem, "visible", false)
    }
}
