// The neon glow halos around its source, and steps aside under increased
// contrast or without intensity.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "NeonGlow"
    when: windowShown
    visible: true
    width: 200
    height: 120

    Rectangle { id: backdrop; anchors.fill: parent; color: "black" }

    NeonGlow {
        id: glow
        anchors.fill: tube
        source: tube
        color: "#ff00ff"
        intensity: 1
    }
    Rectangle { id: tube; x: 80; y: 50; width: 40; height: 6; color: "#ff00ff" }

    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
        glow.intensity = 1
    }

    function test_halo_data() { return Looks.all() }
    function test_halo(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
        compare(glow.active, !data.increased)
        waitForRendering(backdrop)
        const image = grabImage(backdrop)
        // Four points above the tube: lit by the halo, or plain black.
        const above = image.pixel(100, 46)
        if (data.increased)
            compare(above.r, 0)
        else
            verify(above.r > 0.1 && above.b > 0.1, "halo " + above)
    }

    function test_noIntensityNoHalo() {
        glow.intensity = 0
        verify(!glow.active)
        glow.intensity = -1
        verify(!glow.active)
        waitForRendering(backdrop)
        compare(grabImage(backdrop).pixel(100, 46).r, 0)
    }
}
