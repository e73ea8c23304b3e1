import QtQuick
import QtTest
import Orvia

// The scenes on screen: the frame's time comes from the kit clock, stands at
// 0 with reduce motion, a picked scene draws with its level clamped, and each
// scene puts its tint on the canvas.
Item {
    id: root
    width: 600
    height: 200

    Rectangle { anchors.fill: parent; color: "black" }
    ScreensaverView {
        id: saver
        anchors.fill: parent
        tint: "#64D2FF"
    }

    TestCase {
        name: "ScreensaverScenes"
        when: windowShown
        visible: true

        function init() {
            KitClock.setStepped(true, new Date(Date.UTC(2024, 0, 1)))
            Appearance.reduceMotion = false
            saver.level = 0.3
        }
        function cleanup() {
            KitClock.setStepped(false)
            Appearance.reduceMotion = false
        }

        function sceneItem() {
            for (let i = 0; i < saver.children.length; ++i)
                if (saver.children[i].visible) return saver.children[i]
            return null
        }

        function test_scenes_data() {
            return [
                { tag: "knot", scene: OrviaScreensaver.Knot },
                { tag: "attractor", scene: OrviaScreensaver.Attractor },
                { tag: "lissajous", scene: OrviaScreensaver.Lissajous },
            ]
        }
        function test_scenes(data) {
            saver.scene = data.scene
            const scene = sceneItem()
            verify(scene)
            KitClock.advance(1)
            tryCompare(scene, "time", KitClock.referenceSeconds())
            const image = grabImage(root)
            let tinted = 0
            for (let y = 0; y < root.height; y += 2)
                for (let x = 0; x < root.width; x += 2)
                    if (image.pixel(x, y).b > 0.1) ++tinted
            verify(tinted > 20, "tinted samples: " + tinted)
        }

        function test_reduceMotionStandsAtZero() {
            saver.scene = OrviaScreensaver.Lissajous
            const scene = sceneItem()
            KitClock.advance(2)
            tryCompare(scene, "time", KitClock.referenceSeconds())
            Appearance.reduceMotion = true
            compare(scene.time, 0)
            KitClock.advance(2)
            waitForRendering(root)
            compare(scene.time, 0)
        }

        function test_levelIsClamped_data() {
            return [
                { tag: "above one", level: 1.5, drawn: 1 },
                { tag: "below zero", level: -0.2, drawn: 0 },
                { tag: "inside", level: 0.6, drawn: 0.6 },
            ]
        }
        function test_levelIsClamped(data) {
            saver.scene = OrviaScreensaver.Knot
            saver.level = data.level
            compare(sceneItem().level, data.drawn)
        }

        function test_namesForPickers() {
            compare(Screensavers.allRawValues(), ["Torus Knot", "Attractor", "Lissajous"])
            compare(Screensavers.fromRawValue("Attractor"), OrviaScreensaver.Attractor)
            compare(Screensavers.fromRawValue("attractor"), -1)
            compare(Screensavers.rawValue(OrviaScreensaver.Lissajous), "Lissajous")
        }
    }
}
