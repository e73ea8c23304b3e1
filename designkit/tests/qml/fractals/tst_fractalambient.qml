import QtQuick
import QtTest
import Orvia

// The screensaver at fixed moments (black at the start of a dive, fully
// shown in its middle), its cover passing clicks through, and the film
// recorded, played and refused while recording.
Item {
    id: root
    width: 320
    height: 200

    MouseArea {
        id: below
        anchors.fill: parent
        property int clicks: 0
        onClicked: clicks += 1
    }

    FractalAmbient {
        id: ambient
        anchors.fill: parent
        renderScale: 0.25
        fixedTime: 22.5
    }

    FractalCover {
        id: cover
        kind: "sierpinski"
        renderScale: 0.25
    }

    FractalFilmRecorder {
        id: recorder
        kind: "sierpinski"
        filmWidth: 32
        filmHeight: 18
        frameCount: 8
        loopFade: true
    }

    FractalFilmPlayer {
        id: player
        width: 64
        height: 36
        recorder: recorder
        fixedTime: 0
    }

    SignalSpy {
        id: recorded
        target: recorder
        signalName: "recorded"
    }

    TestCase {
        name: "FractalAmbient"
        when: windowShown

        function test_diveFades() {
            const canvas = ambient.children[0]
            tryVerify(() => canvas.framesShown > 0 && canvas.diveOpacity === 1)
            ambient.fixedTime = 45
            tryCompare(canvas, "diveOpacity", 0)
            ambient.fixedTime = 22.5
        }

        function test_coverPassesClicks() {
            ambient.visible = false
            cover.active = true
            tryCompare(cover, "opacity", 1)
            const loader = cover.children[0]
            verify(loader.item)
            compare(loader.item.kind, "sierpinski")
            compare(loader.item.renderScale, 0.25)
            compare(loader.item.diveDuration, 45)
            mouseClick(root, 10, 10)
            compare(below.clicks, 1)
            cover.active = false
            tryCompare(cover, "visible", false)
            // Hidden, the cover drops the screensaver with its engines.
            compare(loader.item, null)
            ambient.visible = true
        }

        function test_filmRecordsAndPlays() {
            recorder.record()
            verify(recorder.recording)
            recorded.wait(20000)
            verify(recorder.hasFilm)
            compare(recorder.progress, 1)
            compare(recorder.byteCount, 32 * 18 * 8 * 2)
            const canvas = player.children[0]
            tryVerify(() => canvas.framesShown > 0 && canvas.fieldSize.width === 32)
            compare(canvas.currentFrame, 0)
            compare(canvas.frameOpacity, 0)
            player.fixedTime = 4.5 / 24
            tryCompare(canvas, "currentFrame", 4)
            compare(canvas.frameOpacity, 1)
        }
    }
}
