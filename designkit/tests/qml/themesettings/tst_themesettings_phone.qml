// The phone theme editor and its reveal slider: the cards it builds, the
// glow seed, what the chips, dots and sliders store, and one theme shared
// live with the settings page.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ThemeSettingsPhone"
    width: 1100
    height: 1400
    when: windowShown
    visible: true

    Component { id: stackComponent; MobileThemeSettingsStack { width: 390 } }
    Component { id: sliderComponent; GlassRevealSlider { width: 300; height: 46 } }
    Component { id: pageComponent; ThemeSettingsView { x: 420; width: 640; embedded: true; showPreview: false } }
    SignalSpy { id: movedSpy; signalName: "moved" }

    function resetTheme() {
        Appearance.reduceTransparency = false
        AppTheme.accentColor = AppAccentColor.System
        AppTheme.glassVariant = OrviaGlassVariant.Regular
        AppTheme.glassTintHex = undefined
        AppTheme.glassTintStrength = 0.35
        AppTheme.composerTintHex = undefined
        AppTheme.composerTintStrength = 0.18
    }
    function init() { resetTheme(); movedSpy.clear() }
    function cleanupTestCase() { resetTheme() }

    function find(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }
    function stack(props) {
        const s = createTemporaryObject(stackComponent, testCase, props ?? {})
        verify(s)
        tryVerify(() => s.height > 0 && find(s, "mobiletheme.card.sample").y > 0)
        return s
    }

    function test_cards_data() {
        return [{ tag: "without wallpaper", wallpaper: false, visibleCards: 6 },
                { tag: "with wallpaper", wallpaper: true, visibleCards: 7 }]
    }
    function test_cards(data) {
        const s = stack({ wallpaper: data.wallpaper })
        const names = ["appearance", "wallpaper", "accent", "glass", "composer", "glow", "sample"]
        const shown = names.filter(n => find(s, "mobiletheme.card." + n).visible)
        compare(shown.length, data.visibleCards)
        compare(find(s, "mobiletheme.card.wallpaper").visible, data.wallpaper)
        verify(find(s, "mobiletheme.glow.slider").visible)
        compare(find(s, "mobiletheme.sample.caption").text,
                "Lit up \u2014 the accent (or glass tint) glows through the clear glass. Drag Glow to set how brightly.")
    }

    function test_glowSeed_data() {
        return [{ tag: "no tint", tint: undefined, glow: 0.78 },
                { tag: "tint", tint: "#30B0C7", glow: 0.91 },
                { tag: "unparsable tint", tint: "teal-ish", glow: 0.91 }]
    }
    function test_glowSeed(data) {
        AppTheme.glassTintHex = data.tint
        const s = stack()
        compare(s.glow, data.glow)
        AppTheme.glassTintHex = undefined
        compare(s.glow, data.glow)
    }

    function test_clearTintChip() {
        AppTheme.glassTintHex = "#FF0000"
        const s = stack()
        const chip = find(s, "mobiletheme.glass.clearTint")
        compare(chip.opacity, 1)
        verify(Qt.colorEqual(s.glassTintOrAccent, "#FF0000"))
        mouseClick(chip)
        compare(AppTheme.glassTintHex, undefined)
        compare(chip.opacity, 0.45)
        verify(Qt.colorEqual(s.glassTintOrAccent, s.accent))
        mouseClick(chip)
        compare(AppTheme.glassTintHex, undefined)
    }

    function test_composerStrengthSpansZeroToPointSix() {
        const s = stack()
        const slider = find(s, "mobiletheme.composer.strength")
        fuzzyCompare(slider.value, 0.3, 1e-12)
        mouseClick(slider, slider.width - 1, slider.height / 2)
        compare(AppTheme.composerTintStrength, 0.6)
        mouseClick(slider, 1, slider.height / 2)
        compare(AppTheme.composerTintStrength, 0)
    }

    function test_composerDots() {
        const s = stack()
        const accentDot = find(s, "mobiletheme.composer.Accent")
        const teal = find(s, "mobiletheme.composer.Blue")
        verify(findChild(s, "mobiletheme.composer.System") === null)
        verify(accentDot.isSelected)
        mouseClick(teal)
        compare(AppTheme.composerTintHex, ThemeSettings.accentHex(AppAccentColor.Blue, s.dark))
        verify(teal.isSelected)
        verify(!accentDot.isSelected)
        find(s, "mobiletheme.composer.custom").picked(Qt.rgba(0.2, 0.4, 0.6, 1))
        compare(AppTheme.composerTintHex, "#336699")
        verify(!teal.isSelected && !accentDot.isSelected)
        mouseClick(accentDot)
        compare(AppTheme.composerTintHex, undefined)
    }

    function test_glowToggle() {
        const s = stack()
        const toggle = find(s, "mobiletheme.glow.toggle")
        const sw = find(toggle, "switch")
        mouseClick(sw)
        verify(!s.glowOn)
        compare(find(s, "mobiletheme.sample.caption").text, "Colourless clear glass. Flip Glow on to light it up.")
        compare(find(s, "mobiletheme.sample.button").tinted, false)
        tryCompare(find(s, "mobiletheme.glow.slider"), "visible", false)
    }

    function test_accentDots() {
        const s = stack()
        const system = find(s, "mobiletheme.accent.System")
        verify(system.isSelected)
        compare(system.Accessible.name, "System")
        const purple = find(s, "mobiletheme.accent.Purple")
        compare(find(s, "mobiletheme.accent.Red").Accessible.name, "Red")
        mouseClick(purple)
        compare(AppTheme.accentColor, AppAccentColor.Purple)
        tryCompare(purple, "scale", 1.12)
        compare(system.scale < 1.12, true)
    }

    function test_revealSlider_data() {
        return [{ tag: "x 23", x: 23, value: 0 }, { tag: "x 150", x: 150, value: 0.5 },
                { tag: "x 277", x: 277, value: 1 }, { tag: "x 290", x: 290, value: 1 }]
    }
    function test_revealSlider(data) {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.2 })
        movedSpy.target = slider
        mouseClick(slider, data.x, 23)
        verify(movedSpy.count >= 1)
        compare(movedSpy.signalArguments[0][0], data.value)
        compare(slider.value, 0.2)   // the owner stores; a constant stays
    }

    function test_revealSliderFollowsADrag() {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0 })
        movedSpy.target = slider
        mousePress(slider, 23, 23)
        mouseMove(slider, 90, 23)
        mouseMove(slider, 150, 23)
        const last = movedSpy.signalArguments[movedSpy.count - 1][0]
        mouseRelease(slider, 150, 23)
        compare(last, 0.5)
        verify(movedSpy.count >= 2)
    }

    function test_revealSliderStoredPastOne() {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 1.3, mode: "glow" })
        compare(find(slider, "thumb").x, 254)
        compare(find(slider, "fill").width, 300)
        compare(slider.value, 1.3)
        compare(slider.Accessible.description, MobileGlass.percentText(1.3))
        verify(find(slider, "glow").visible)
        fuzzyCompare(find(slider, "glow").opacity, 0.75, 1e-9)
        Appearance.reduceTransparency = true
        verify(!find(slider, "glow").visible)
        slider.mode = "tint"
        Appearance.reduceTransparency = false
        verify(!find(slider, "glow").visible)
    }

    function test_oneThemeLive() {
        const s = stack()
        const p = createTemporaryObject(pageComponent, testCase)
        tryVerify(() => findChild(p, "theme.accent.Indigo") !== null)
        mouseClick(find(s, "mobiletheme.accent.Indigo"))
        verify(find(p, "theme.accent.Indigo").isSelected)
        verify(!find(p, "theme.accent.System").isSelected)
        mouseClick(find(p, "theme.accent.Mint"))
        verify(find(s, "mobiletheme.accent.Mint").isSelected)
        verify(!find(s, "mobiletheme.accent.Indigo").isSelected)
    }
}
