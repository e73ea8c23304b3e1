// The media lightbox: both close controls and Escape call close once each,
// the text area only with text, and the notice flash of 1.6 s on the kit
// clock (a second flash is cleared by the first one's timer).
pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ThemedMediaLightbox"
    width: 700
    height: 700
    when: windowShown
    visible: true

    property int closes: 0
    property var handled: []

    Component {
        id: lightboxComponent
        ThemedMediaLightbox {
            width: 520
            height: 520
            title: "Harbour at dusk"
            onClose: testCase.closes++
            content: MediaImageFit {
                objectName: "media"
                image: MediaCards.sampleImage(300, 200)
            }
        }
    }

    function make(props) {
        testCase.closes = 0
        testCase.handled = []
        const box = createTemporaryObject(lightboxComponent, testCase, props)
        verify(box)
        waitForRendering(box)
        return box
    }
    function cleanup() {
        KitClock.setStepped(false)
    }

    function test_closeControls_data() {
        return [{ tag: "header button" }, { tag: "Close pill" }, { tag: "Escape" }]
    }
    function test_closeControls(data) {
        const box = make({})
        if (data.tag === "header button") mouseClick(findChild(box, "closeButton"))
        else if (data.tag === "Close pill") mouseClick(findChild(box, "closePill"))
        else keyClick(Qt.Key_Escape)
        compare(testCase.closes, 1)
        verify(box.visible)            // the host removes it
    }

    function test_textArea() {
        const box = make({})
        verify(!findChild(box, "textArea").visible)
        box.text = ""
        verify(!findChild(box, "textArea").visible)
        box.text = "a prompt"
        verify(findChild(box, "textArea").visible)
        const media = findChild(box, "media")
        compare(media.parent, findChild(box, "mediaArea"))
        compare(findChild(box, "kindSymbol").name, "photo")
    }

    function test_notices() {
        KitClock.setStepped(true)
        const box = make({ actions: [
            { title: "Save", icon: "square.and.arrow.down", prominent: true, notice: "Saved \u2713",
              handler: () => testCase.handled.push("save") },
            { title: "Copy", icon: "doc.on.doc", prominent: false, notice: "Copied",
              handler: () => testCase.handled.push("copy") },
            { title: "Share", icon: "square.and.arrow.up", prominent: false,
              handler: () => testCase.handled.push("share") } ] })
        mouseClick(findChild(box, "pill-2"))
        compare(testCase.handled, ["share"])
        compare(box.notice, "")
        mouseClick(findChild(box, "pill-0"))
        compare(testCase.handled, ["share", "save"])
        compare(box.notice, "Saved \u2713")
        KitClock.advance(1.0)
        mouseClick(findChild(box, "pill-1"))
        compare(box.notice, "Copied")
        KitClock.advance(0.6)           // 1.6 s after the first flash
        compare(box.notice, "")
        KitClock.advance(1.0)
        compare(box.notice, "")
        compare(testCase.closes, 0)
    }
}
