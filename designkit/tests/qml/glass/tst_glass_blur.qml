// Every material over a checkerboard of light and dark squares is really
// blurred: under the glass a light and a dark square come out nearly alike,
// beside it they stay far apart.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "GlassBlur"
    width: 480
    height: 240
    when: windowShown
    visible: true

    Item {
        id: scene
        width: 480
        height: 240
        Environment.overrides: ({ materialBackdrop: backdrop })

        Grid {
            id: stage
            anchors.fill: parent
            columns: 24
            Repeater {
                model: 24 * 12
                Rectangle {
                    required property int index
                    width: 20
                    height: 20
                    color: (index % 24 + Math.floor(index / 24)) % 2 === 0 ? "#f4f4f4" : "#101010"
                }
            }
        }
        MaterialBackdrop {
            id: backdrop
            anchors.fill: parent
            source: stage
        }
        Material {
            id: material
            x: 60; y: 60; width: 360; height: 140
            edge: false
        }
    }

    function luminance(image, x, y) {
        const c = image.pixel(x, y)
        return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b
    }

    function test_everyMaterialIsBlurred_data() {
        return ["ultraThin", "thin", "regular", "thick", "ultraThick"].map(k => ({ tag: k, kind: k }))
    }

    function test_everyMaterialIsBlurred(data) {
        if (GraphicsInfo.api === GraphicsInfo.Software)
            skip("the software renderer draws no blur")
        material.kind = data.kind
        verify(material.blurred)
        waitForRendering(scene)
        const image = grabImage(scene)
        // Centres of a light and a dark square: (10, 10) and (30, 10) beside the
        // glass; (110, 110) and (130, 110) under it.
        const besideDiff = Math.abs(luminance(image, 10, 10) - luminance(image, 30, 10))
        const underDiff = Math.abs(luminance(image, 110, 110) - luminance(image, 130, 110))
        verify(besideDiff > 0.8, "beside: " + besideDiff)
        verify(underDiff < besideDiff / 10, "under: " + underDiff + " beside: " + besideDiff)
    }

    function test_glassOverLightAndDarkStaysReadable() {
        if (GraphicsInfo.api === GraphicsInfo.Software)
            skip("the software renderer draws no blur")
        material.kind = "regular"
        waitForRendering(scene)
        const image = grabImage(scene)
        // Across the whole glass the frost varies little.
        let low = 1, high = 0
        for (let x = 80; x < 400; x += 7) {
            for (let y = 80; y < 180; y += 9) {
                const l = luminance(image, x, y)
                low = Math.min(low, l)
                high = Math.max(high, l)
            }
        }
        verify(high - low < 0.1, "spread " + (high - low))
    }
}
