// The material picks its tint by kind and scheme and falls back to a plain
// fill where blur cannot be drawn or is not wanted.
import QtQuick
import QtTest
import Orvia

TestCase {
    name: "PlatformMaterial"

    Item {
        id: wallpaper
        width: 200; height: 100
        Rectangle { anchors.fill: parent; color: "orange" }
    }

    Item {
        id: scene
        width: 200; height: 100
        Environment.overrides: ({ materialBackdrop: backdrop })
        MaterialBackdrop { id: backdrop; anchors.fill: parent; source: wallpaper }
        Material { id: card; x: 20; y: 30; width: 100; height: 50 }
    }

    Material { id: alone; width: 10; height: 10 }

    function cleanup() {
        Appearance.reduceTransparency = false
        Appearance.preferredScheme = ""
        card.kind = "regular"
    }

    function test_backdropReachesTheCard() {
        compare(card.backdrop, backdrop)
        compare(alone.backdrop, null)
        verify(!alone.blurred)
        compare(card.backdropRect, Qt.rect(20, 30, 100, 50))
        card.x = 40
        compare(card.backdropRect.x, 40)
    }

    function test_blurOnlyWhereItCanBeDrawn() {
        // These tests run on the software renderer, which draws no shader
        // effects: the material must not count on blur there.
        compare(backdrop.effective, GraphicsInfo.api !== GraphicsInfo.Software)
        compare(card.blurred, backdrop.effective)
        Appearance.reduceTransparency = true
        verify(!card.blurred)
    }

    function test_tintByKindAndScheme() {
        const seen = []
        for (const kind of ["ultraThin", "thin", "regular", "thick", "ultraThick"]) {
            card.kind = kind
            seen.push(card.tintOpacity)
        }
        for (let i = 1; i < seen.length; ++i) verify(seen[i] > seen[i - 1])
        card.kind = "unknown"
        compare(card.tintOpacity, 0.62)
        Appearance.preferredScheme = "dark"
        verify(card.dark)
        verify(card.tint.r < 0.5)
        Appearance.preferredScheme = "light"
        verify(card.tint.r > 0.5)
    }
}
