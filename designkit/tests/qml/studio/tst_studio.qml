// The theme studio: its chooser for each feature set, the selection at
// start, clicks reaching only the innermost hotspot, hover, the typed theme
// name across target switches, and edits reaching the miniature at once.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ThemeStudio"
    width: 1100
    height: 760
    when: windowShown
    visible: true

    Component {
        id: studioComponent
        ThemeStudio {
            width: 1100
            height: 760
        }
    }
    SignalSpy {
        id: clicks
        signalName: "clicked"
    }

    function makeStudio(features) {
        const studio = createTemporaryObject(studioComponent, testCase, { features: features })
        verify(studio)
        return studio
    }
    function chips(studio) {
        const list = []
        for (const raw of ["app", "profiles", "wallpaper", "sidebar", "header", "main", "assistant",
                           "surfaces", "composer", "buttons", "status"]) {
            const chip = findChild(studio, "theme.studio.target." + raw)
            if (chip && chip.visible) list.push(chip.info.title)
        }
        return list
    }
    // Scrolls the editor column until the item shows in the window.
    function reveal(studio, item) {
        const flick = findChild(studio, "studioEditorScroll").contentItem
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - flick.height / 2, flick.contentHeight - flick.height))
        tryVerify(() => {
            const top = item.mapToItem(testCase, 0, 0).y
            return top >= 0 && top + item.height <= testCase.height
        })
    }
    // Placed: sized, off the origin, and no item above it still waiting to
    // lay out its children (a Row places them when it is polished).
    function placed(item) {
        tryVerify(() => item.width > 0 && item.height > 0 && item.mapToItem(testCase, 0, 0).x > 0
                        && !polishPending(item))
    }
    function polishPending(item) {
        for (let a = item; a; a = a.parent)
            if (isPolishScheduled(a)) return true
        return false
    }

    function test_chipsFollowFeatures_data() {
        return [
            { tag: "every feature", features: 15, count: 11, density: true },
            { tag: "wallpaper only", features: 1, count: 9, density: false },
            { tag: "none", features: 0, count: 8, density: false },
        ]
    }
    function test_chipsFollowFeatures(data) {
        const studio = makeStudio(data.features)
        const titles = chips(studio)
        compare(titles.length, data.count)
        compare(titles[0], "Whole app")
        compare(titles[titles.length - 1], "Status")
        compare(titles.indexOf("Header bar") >= 0, data.features === 15)
        compare(titles.indexOf("Assistant") >= 0, data.features === 15)
        compare(findChild(studio, "studioDensityGroup").visible, data.density)
    }

    function test_startsOnWholeApp() {
        const studio = makeStudio(15)
        compare(studio.model.selected, StudioTarget.App)
        compare(studio.model.hovered, -1)
        verify(findChild(studio, "theme.studio.target.app").isSelected)
        compare(findChild(studio, "studioHeading").text, "Whole app")
    }

    function test_chipSelectsAndShowsHeading() {
        const studio = makeStudio(15)
        const chip = findChild(studio, "theme.studio.target.surfaces")
        placed(chip)
        // The eighth chip lies second on the third row once the chips are placed.
        tryVerify(() => chip.x > 0 && chip.y > 0)
        mouseClick(chip)
        compare(studio.model.selected, StudioTarget.Surfaces)
        compare(findChild(studio, "studioHeading").text, "Cards & surfaces")
        compare(findChild(studio, "studioSummary").text, "Cards, lists and grouped rows inside the panels.")
        verify(findChild(studio, "theme.studio.target.surfaces").Accessible.selected)
        verify(!findChild(studio, "theme.studio.target.main").Accessible.selected)
    }

    function test_clickReachesInnermostHotspot() {
        const studio = makeStudio(15)
        const cards = findChild(studio, "studioCards")
        const buttons = findChild(studio, "studioButtons")
        const sample = findChild(studio, "studioSampleContinue")
        placed(cards)
        placed(sample)
        clicks.target = sample
        clicks.clear()

        mouseClick(cards, 20, cards.height / 2)
        compare(studio.model.selected, StudioTarget.Surfaces)
        mouseClick(sample)
        compare(studio.model.selected, StudioTarget.Buttons)
        compare(clicks.count, 0)
        // The empty part of the main panel, below the rows.
        const main = findChild(studio, "studioMain")
        mouseClick(main, main.width / 2, main.height / 2)
        compare(studio.model.selected, StudioTarget.Main)
        const box = findChild(studio, "studioMessageBox")
        verify(!findChild(studio, "studioMainMessageBox").visible)
        placed(box)
        mouseClick(box, 30, box.height / 2)
        compare(studio.model.selected, StudioTarget.Composer)
        // The window margin belongs to the wallpaper.
        const window = findChild(studio, "studioMiniature")
        mouseClick(window, 3, window.height / 2)
        compare(studio.model.selected, StudioTarget.Wallpaper)
    }

    function test_wallpaperHotspotInertWithoutFeature() {
        const studio = makeStudio(0)
        const window = findChild(studio, "studioMiniature")
        placed(window)
        verify(!window.active)
        mouseClick(window, 3, window.height / 2)
        compare(studio.model.selected, StudioTarget.App)
        verify(!findChild(window, "hotspotRing").visible)
        // Without an assistant column the message box sits in the main panel and still works.
        verify(!findChild(studio, "studioMessageBox").visible)
        const box = findChild(studio, "studioMainMessageBox")
        placed(box)
        verify(box.visible)
        mouseClick(box, 30, box.height / 2)
        compare(studio.model.selected, StudioTarget.Composer)
    }

    // The short chat sits in the assistant column, or at the foot of the main
    // panel when the host has no assistant column.
    function test_miniatureChat_data() {
        return [
            { tag: "assistant column", features: 15, holder: "studioMiniatureAssistant" },
            { tag: "main panel", features: 0, holder: "studioMainChat" },
        ]
    }
    function test_miniatureChat(data) {
        const studio = makeStudio(data.features)
        const holder = findChild(studio, data.holder)
        verify(holder && holder.visible)
        const user = findChild(holder, "studioUserBubble")
        const assistant = findChild(holder, "studioAssistantBubble")
        placed(user)
        placed(assistant)
        compare(user.role, ChatRole.User)
        compare(user.text, "Why is the build slow?")
        compare(assistant.role, ChatRole.Assistant)
        compare(assistant.text, "Two slices rebuild on every edit. One is enough for Debug.")
        verify(assistant.mapToItem(holder, 0, 0).y >= user.mapToItem(holder, 0, user.height).y)
    }

    function test_hoverBadgeAndChip() {
        const studio = makeStudio(15)
        const cards = findChild(studio, "studioCards")
        placed(cards)
        mouseMove(cards, 20, cards.height / 2)
        tryCompare(studio.model, "hovered", StudioTarget.Surfaces)
        verify(findChild(cards, "hotspotBadge").visible)
        verify(findChild(studio, "theme.studio.target.surfaces").isHovered)
        mouseClick(cards, 20, cards.height / 2)
        // Hovering the selected region: solid ring, no badge.
        verify(!findChild(cards, "hotspotBadge").visible)
        compare(findChild(cards, "hotspotRing").opacity, 1)
    }

    function test_typedNameSurvivesTargetSwitches() {
        const studio = makeStudio(15)
        studio.model.selected = StudioTarget.Profiles
        let field = findChild(studio, "theme.studio.profile.name")
        tryVerify(() => field !== null)
        placed(field)
        field.forceActiveFocus()
        keyClick(Qt.Key_N)
        keyClick(Qt.Key_I)
        compare(studio.model.newThemeName, "ni")
        studio.model.selected = StudioTarget.Main
        studio.model.selected = StudioTarget.Profiles
        tryVerify(() => {
            const again = findChild(studio, "theme.studio.profile.name")
            return again !== null && again !== field && again.text === "ni"
        })
        verify(findChild(studio, "theme.studio.profile.save").enabled)
    }

    function test_accentRecoloursMiniatureAtOnce() {
        const studio = makeStudio(15)
        const swatch = findChild(studio, "theme.studio.accent.Orange")
        placed(swatch)
        mouseClick(swatch)
        compare(AppTheme.accentColor, AppAccentColor.Orange)
        verify(swatch.isSelected)
        const confirm = findChild(studio, "studioSampleConfirm")
        compare(confirm.tint, StudioValues.accentColor(AppAccentColor.Orange, confirm.dark))
        AppTheme.accentColor = AppAccentColor.System
        verify(!swatch.isSelected)
    }

    function test_panelEditorWritesWholeStyle() {
        const studio = makeStudio(15)
        studio.model.selected = StudioTarget.Sidebar
        const slate = findChild(studio, "studioTint.Slate")
        tryVerify(() => slate !== null)
        const before = AppTheme.sidebar.opacity
        placed(slate)
        mouseClick(slate)
        tryVerify(() => AppTheme.sidebar.tintHex !== undefined)
        verify(slate.isSelected)
        compare(AppTheme.sidebar.tintHex, slate.hex)
        compare(AppTheme.sidebar.opacity, before)
        const none = findChild(studio, "studioTint.None")
        mouseClick(none)
        compare(AppTheme.sidebar.tintHex, undefined)
        verify(none.isSelected)
        verify(findChild(studio, "theme.studio.sidebar.opacity"))
    }

    function test_cardsPanelShapeFollowsStyle_data() {
        return [
            { tag: "solid", style: SurfaceStyle.Solid, slider: false, group: false },
            { tag: "frosted", style: SurfaceStyle.Frosted, slider: true, group: false },
            { tag: "liquid glass", style: SurfaceStyle.LiquidGlass, slider: true, group: true },
        ]
    }
    function test_cardsPanelShapeFollowsStyle(data) {
        const studio = makeStudio(15)
        studio.model.selected = StudioTarget.Surfaces
        AppTheme.surfaceStyle = data.style
        tryVerify(() => findChild(studio, "studioGlassSlider") !== null)
        compare(findChild(studio, "studioGlassSlider").visible, data.slider)
        compare(findChild(studio, "studioGlassGroup").visible, data.group)
        AppTheme.surfaceStyle = SurfaceStyle.Standard
    }

    function test_wallpaperPanelShapeFollowsKind_data() {
        return [
            { tag: "none", kind: WallpaperKind.None, gradient: false, fill: false, dim: false },
            { tag: "gradient", kind: WallpaperKind.Gradient, gradient: true, fill: false, dim: true },
            { tag: "custom", kind: WallpaperKind.Custom, gradient: false, fill: true, dim: true },
            { tag: "slideshow", kind: WallpaperKind.Slideshow, gradient: false, fill: true, dim: true },
        ]
    }
    function test_wallpaperPanelShapeFollowsKind(data) {
        const studio = makeStudio(15)
        studio.model.selected = StudioTarget.Wallpaper
        AppTheme.wallpaperKind = data.kind
        tryVerify(() => findChild(studio, "studioDimSlider") !== null)
        compare(findChild(studio, "studioGradientMenu").visible, data.gradient)
        compare(findChild(studio, "studioFillMenu").visible, data.fill)
        compare(findChild(studio, "studioDimSlider").visible, data.dim)
        AppTheme.wallpaperKind = WallpaperKind.None
    }

    function test_themesPanelSavesAndShowsExportFailure() {
        const studio = makeStudio(15)
        studio.model.selected = StudioTarget.Profiles
        studio.model.newThemeName = "  Night\t"
        const save = findChild(studio, "theme.studio.profile.save")
        tryVerify(() => save !== null)
        placed(save)
        reveal(studio, save)
        mouseClick(save)
        compare(studio.model.newThemeName, "")
        verify(!save.enabled)
        tryVerify(() => findChild(studio, "studioProfileRow.Night") !== null)
        const row = findChild(studio, "studioProfileRow.Night")
        verify(findChild(row, "studioProfileMark").name === "checkmark.circle.fill")

        // A confirmed export that cannot be written says why.
        Files.answerChoosers(["/nonexistent-folder/Night.json"])
        const exportButton = findChild(row, "studioProfileExport")
        placed(exportButton)
        reveal(studio, exportButton)
        mouseClick(exportButton)
        Files.stopAnsweringChoosers()
        compare(Files.lastChooserRequest().suggestedName, "Night.json")
        verify(findChild(studio, "studioExportError").visible)
        AppTheme.deleteProfile(row.profile)
    }
}
