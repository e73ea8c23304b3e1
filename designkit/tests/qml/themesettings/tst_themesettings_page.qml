// The theme settings page on the shared theme: which sections it builds,
// what a click stores, and the readouts and marks that follow the theme
// whoever changed it.
import QtQuick
import QtTest
import Orvia

TestCase {
    id: testCase
    name: "ThemeSettingsPage"
    width: 700
    height: 1200
    when: windowShown
    visible: true

    Component { id: pageComponent; ThemeSettingsView { width: 640; embedded: true } }
    // The page in a window of a given scheme, with readable text on as the
    // catalogue has it.
    Component {
        id: schemedComponent
        Item {
            property alias page: schemedPage
            property string scheme: "light"
            width: 640
            height: schemedPage.height
            Environment.colorScheme: scheme
            ReadableText.enabled: true
            ThemeSettingsView { id: schemedPage; width: 640; embedded: true }
        }
    }

    function resetTheme() {
        AppTheme.appearance = AppearanceMode.System
        AppTheme.accentColor = AppAccentColor.System
        AppTheme.textSize = AppTextSize.Standard
        AppTheme.surfaceStyle = SurfaceStyle.Standard
        AppTheme.surfaceOpacity = 0.5
        AppTheme.glassTintHex = undefined
        AppTheme.scaleBase = 15
        AppTheme.scaleRatio = 1.618033988749895
        AppTheme.buttonKind = "glass"
        AppTheme.buttonSize = "medium"
        AppTheme.buttonRadius = 0
        AppTheme.successHex = undefined
        AppTheme.dangerHex = undefined
    }

    function init() { resetTheme() }
    function cleanupTestCase() { resetTheme() }

    function page(props) {
        const p = createTemporaryObject(pageComponent, testCase, props ?? {})
        verify(p)
        tryVerify(() => p.height > 0)
        return p
    }
    // The item, once no item above it still waits to lay out its children
    // (a Row places them when it is polished).
    function find(p, name) {
        const item = findChild(p, name)
        verify(item, name)
        tryVerify(() => !polishPending(item), 5000, name)
        return item
    }
    function polishPending(item) {
        for (let a = item; a; a = a.parent)
            if (isPolishScheduled(a)) return true
        return false
    }

    function test_sectionsAndPreview_data() {
        return [{ tag: "with preview", showPreview: true, previewShown: true },
                { tag: "without preview", showPreview: false, previewShown: false }]
    }
    function test_sectionsAndPreview(data) {
        const p = page({ showPreview: data.showPreview })
        compare(find(p, "theme.preview").active, data.previewShown)
        compare(findChild(p, "theme.preview.list") !== null, data.previewShown)
        compare(findChild(p, "studio"), null)
    }

    // Which form the page builds, and only that one: the bare stack
    // (embedded wins), the stack scrolling in a narrow column, or the theme
    // studio as a full page.
    function test_forms_data() {
        return [{ tag: "embedded", props: { embedded: true }, built: "sections" },
                { tag: "embedded and compact", props: { embedded: true, compactPickers: true }, built: "sections" },
                { tag: "compact", props: { embedded: false, compactPickers: true }, built: "scroller" },
                { tag: "full page", props: { embedded: false, width: 1100, height: 760 }, built: "studio" }]
    }
    function test_forms(data) {
        const p = createTemporaryObject(pageComponent, testCase, data.props)
        verify(p)
        for (const form of ["sections", "scroller", "studio"])
            compare(findChild(p, form) !== null, form === data.built, form)
    }

    function test_appearanceCardStoresAndMarks() {
        const p = page()
        const light = find(p, "theme.appearance.Light")
        const system = find(p, "theme.appearance.System")
        verify(system.isSelected)
        mouseClick(light)
        compare(AppTheme.appearance, AppearanceMode.Light)
        verify(light.isSelected)
        verify(!system.isSelected)
    }

    function laid(top, ground) {
        const a = top.a
        return Qt.rgba(a * top.r + (1 - a) * ground.r, a * top.g + (1 - a) * ground.g, a * top.b + (1 - a) * ground.b, 1)
    }
    function contrast(x, y) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const lum = c => 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        const l1 = lum(x), l2 = lum(y)
        return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05)
    }

    // An unselected card's symbol reads on its own tile (3:1) in either
    // window: the dark tile's moon once took the light window's secondary.
    function test_modeSymbolsReadOnTheirTiles_data() {
        const rows = []
        for (const scheme of ["light", "dark"])
            for (const mode of ["Light", "Dark"])
                rows.push({ tag: mode + " card in a " + scheme + " window", scheme: scheme, mode: mode })
        return rows
    }
    function test_modeSymbolsReadOnTheirTiles(data) {
        const holder = createTemporaryObject(schemedComponent, testCase, { scheme: data.scheme })
        verify(holder)
        const card = find(holder.page, "theme.appearance." + data.mode)
        verify(!card.isSelected)
        const symbol = find(card, "modeSymbol")
        const window = Qt.color(data.scheme === "dark" ? "#1E1E1E" : "#F5F5F7")
        const tile = laid(symbol.parent.color, window)
        const ratio = contrast(laid(symbol.color, tile), tile)
        verify(ratio >= 3, symbol.color + " on " + tile + ": " + ratio.toFixed(2))
    }

    function test_exactlyOneAccentMarked() {
        const p = page()
        mouseClick(find(p, "theme.accent.Teal"))
        compare(AppTheme.accentColor, AppAccentColor.Teal)
        const names = ["System", "Blue", "Indigo", "Purple", "Pink", "Orange", "Red", "Teal", "Mint"]
        const marked = names.filter(n => find(p, "theme.accent." + n).isSelected)
        compare(marked, ["Teal"])
        tryCompare(find(p, "theme.accent.Teal"), "scale", 1.15)
    }

    function test_textSizeCaptionFollowsTheTheme() {
        const p = page()
        const caption = find(p, "theme.textSize.caption")
        compare(caption.text, "The system size \u2014 what every other app uses.")
        AppTheme.textSize = AppTextSize.Largest
        compare(caption.text, "Accessibility size. Dense screens will scroll more.")
    }

    function test_surfaceBlocks() {
        const p = page()
        const opacityBlock = find(p, "theme.surface.opacityBlock")
        const glassBlock = find(p, "theme.surface.glassBlock")
        verify(!glassBlock.visible)
        mouseClick(find(p, "theme.surface.Liquid Glass"))
        compare(AppTheme.surfaceStyle, SurfaceStyle.LiquidGlass)
        verify(glassBlock.visible)
        const clear = find(glassBlock, "theme.glass.clearTint")
        compare(clear.opacity, 0.4)
        find(glassBlock, "theme.glass.tintWell").picked(Qt.rgba(0, 0.5, 1, 1))
        compare(AppTheme.glassTintHex, "#0080FF")
        compare(clear.opacity, 1)
        mouseClick(clear)
        compare(AppTheme.glassTintHex, undefined)
        mouseClick(find(p, "theme.surface.Solid"))
        verify(!glassBlock.visible)
        verify(!opacityBlock.enabled)
        compare(opacityBlock.opacity, 0.4)
        mouseClick(find(p, "theme.surface.Frosted"))
        verify(opacityBlock.enabled)
        compare(opacityBlock.opacity, 1)
    }

    function test_rolesPickAndReset() {
        const p = page()
        const success = find(p, "theme.role.success")
        const well = find(success, "well")
        verify(Qt.colorEqual(well.color, AppTheme.successColor))
        well.picked(Qt.rgba(1, 0, 0, 1))
        compare(AppTheme.successHex, "#FF0000")
        verify(Qt.colorEqual(well.color, "#FF0000"))
        AppTheme.dangerHex = "not a colour"
        mouseClick(find(p, "theme.roles.reset"))
        compare(AppTheme.successHex, undefined)
        compare(AppTheme.dangerHex, undefined)
    }

    function test_scaleReadouts_data() {
        return [{ tag: "defaults", base: 15, ratio: 1.618033988749895, baseText: "15px",
                  readout: "sm 9 \u00B7 md 12 \u00B7 lg 15 \u00B7 xl 19", chip: "golden" },
                { tag: "root 2", base: 15, ratio: 1.4142135623730951, baseText: "15px",
                  readout: "sm 10 \u00B7 md 12 \u00B7 lg 15 \u00B7 xl 18", chip: "sqrt2" },
                { tag: "12.7, plastic", base: 12.7, ratio: 1.324717957244746, baseText: "12px",
                  readout: "sm 9 \u00B7 md 11 \u00B7 lg 12 \u00B7 xl 14", chip: "plastic" },
                { tag: "NaN base", base: NaN, ratio: 1.5, baseText: "\u2014",
                  readout: "sm \u2014 \u00B7 md \u2014 \u00B7 lg \u2014 \u00B7 xl \u2014", chip: "" }]
    }
    function test_scaleReadouts(data) {
        const p = page()
        AppTheme.scaleBase = data.base
        AppTheme.scaleRatio = data.ratio
        compare(find(p, "theme.scale.baseReadout").text, data.baseText)
        compare(find(p, "theme.scale.readout").text, data.readout)
        const selected = ["golden", "plastic", "sqrt2"].filter(id => find(p, "theme.scale.ratio." + id).isSelected)
        compare(selected.join(), data.chip)
    }

    function test_ratioChipStoresItsValue() {
        const p = page()
        const chip = find(p, "theme.scale.ratio.sqrt2")
        compare(chip.Accessible.name, "Root 2 ratio")
        mouseClick(chip)
        compare(AppTheme.scaleRatio, 1.4142135623730951)
    }

    function test_buttonRadiusReadout_data() {
        return [{ tag: "0", radius: 0, text: "auto" }, { tag: "0.4", radius: 0.4, text: "0" },
                { tag: "12.7", radius: 12.7, text: "12" }, { tag: "NaN", radius: NaN, text: "\u2014" }]
    }
    function test_buttonRadiusReadout(data) {
        const p = page()
        AppTheme.buttonRadius = data.radius
        compare(find(p, "theme.button.radiusReadout").text, data.text)
        if (data.radius === 0.4)
            compare(find(p, "theme.button.sample").radius, 0.4)
    }

    function test_themedButtonFollowsTheTheme() {
        const p = page()
        const sample = find(p, "theme.button.sample")
        compare(sample.kind, "glass")
        compare(sample.size, "medium")
        AppTheme.buttonKind = "Glass"
        AppTheme.buttonSize = "Small"
        compare(sample.kind, "filled")
        compare(sample.size, "medium")
        AppTheme.buttonKind = "glassProminent"
        compare(sample.kind, "glassProminent")
    }

    function test_compactPickersAreMenus() {
        const p = page({ compactPickers: true })
        verify(find(find(p, "theme.textSize"), "menu").visible)
        verify(find(find(p, "theme.button.size"), "menu").visible)
        const wide = page({ compactPickers: false })
        verify(!find(find(wide, "theme.textSize"), "menu").visible)
    }

    function test_narrowColumnStacksRows() {
        const p = page()
        const base = find(p, "theme.scale.baseReadout")
        const readout = find(p, "theme.scale.readout")
        const size = find(p, "theme.button.size")
        const radius = find(p, "theme.button.radius")
        const top = item => item.mapToItem(p, 0, 0).y
        const bottom = item => item.mapToItem(p, 0, item.height).y
        tryVerify(() => Math.abs(top(readout) + readout.height / 2 - top(base) - base.height / 2) < 1)
        verify(top(radius) < bottom(size))
        p.width = 300
        tryVerify(() => top(readout) >= bottom(base))
        tryVerify(() => top(radius) >= bottom(size))
        p.width = 640
        tryVerify(() => Math.abs(top(readout) + readout.height / 2 - top(base) - base.height / 2) < 1)
        tryVerify(() => top(radius) < bottom(size))
    }
}
