// Names and summaries as the catalogue shows them; code samples in our QML.
#include "glassspecs.h"

namespace orvia {

namespace {

using C = ComponentCategory;

ComponentSpec spec(const char* name, C category, const char* summary, const char* code, double height = 170,
                   bool dark = true, const char* previewUrl = nullptr) {
    ComponentSpec entry = ComponentSpec::fromUtf8(name, category, summary, code, height, dark);
    if (previewUrl) entry.preview = QUrl(QString::fromUtf8(previewUrl));
    return entry;
}

}  // namespace

const QList<ComponentSpec>& glassContrastSpecs() {
    static const QList<ComponentSpec> specs{
        spec("glassContrast(boost:)", C::Contrast,
             "The one-number contract: inject a boost (0 calm \u2026 1 shouting backdrop) once and every "
             "surface and widget below re-derives text, fill, hairline and inset roles from it. Feed it "
             "a slider, a sampled luminance, or a constant. PatternRoom: Glass Lab \u203A Chips & Contrast.",
             "GlassSlab {\n    GlassBoost.boost: 0.6\n    // content\n}", 150, true,
             "qrc:/qt/qml/Orvia/glass/previews/GlassContrastPreview.qml"),
        spec("GlassWidgetStyle \u00B7 glassWidgets(_:)", C::Contrast,
             "How kit widgets dress per mount (chart labels/gridlines, table stripes/hover/header, badge "
             "fill, dot glow). .system = opaque panels, .onGlass(c), .onInset(c); GlassMount says which. "
             "Surfaces inject it automatically \u2014 glassWidgets(_:) is the manual override.",
             "ThemedSparkline {\n"
             "    Environment.glassWidgetStyle: Glass.onGlass(Glass.contrast(0.4, \"dark\"))\n"
             "}"),
        spec("Color.contrastInk", C::Contrast,
             "Black or white \u2014 whichever reads on this colour (WCAG relative luminance, 0.55 split). "
             "For any fill that follows a user-chosen accent; relativeLuminance is public too.",
             "Label {\n    text: \"Go\"\n    color: AppTheme.contrastInk(accent)\n"
             "    background: Rectangle { color: accent; radius: height / 2 }\n}",
             100, true, "qrc:/qt/qml/Orvia/glass/previews/ContrastInkPreview.qml"),
        spec("readableText()", C::Contrast,
             "Raises .secondary/.tertiary text contrast in LIGHT appearance (\u2248#3F4249 / #6B6F76) so "
             "screens read for hours stay legible; no-op in dark. Apply high in the tree. Opens in Light.",
             "Item { ReadableText.enabled: true }     // on a root; or ReadableText.levels", 130, false,
             "qrc:/qt/qml/Orvia/glass/previews/ReadableTextPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& statusViewSpecs() {
    static const QList<ComponentSpec> specs{
        spec("DS", C::Foundations,
             "The fixed design tokens: spacing xs\u2026xxl (4\u201324), radii radiusSm\u2026radiusXL "
             "(8/12/16/26), hairline, motion durations + animations, minTouchTarget 44.",
             "Pane {\n"
             "    padding: DS.lg\n"
             "    background: Rectangle { radius: DS.radius; color: Glass.opacity(ForegroundStyle.primary, 0.1) }\n"
             "}",
             130, true, "qrc:/qt/qml/Orvia/glass/previews/DesignTokensPreview.qml"),
        spec("ThemeScale", C::Foundations,
             "The LIVE proportional scale (theme.scale): every step is base \u00D7 ratio^n, so spacing and "
             "radii reflow when the user tunes base/ratio. Prefer it over DS literals in app chrome.",
             "Pane { padding: AppTheme.scale.md }   // ThemeScale { base: 15; ratio: 1.618 } is the default", 130, true,
             "qrc:/qt/qml/Orvia/glass/previews/ThemeScalePreview.qml"),
        spec("PillBadge", C::Controls, "Capsule badge; contrast-driven fill + hairline when mounted on glass.",
             "PillBadge { text: \"Running\"; color: \"green\" }", 90, true,
             "qrc:/qt/qml/Orvia/glass/previews/PillBadgePreview.qml"),
        spec("StatusDot", C::Controls, "Status lamp in the theme's success/idle roles; soft glow on glass.",
             "StatusDot { isActive: true }", 90, true, "qrc:/qt/qml/Orvia/glass/previews/StatusDotPreview.qml"),
        spec("SectionHeader", C::Controls, "Icon + title row for grouping a settings or dashboard section.",
             "SectionHeader { icon: \"bolt.fill\"; title: \"Agents\"; color: \"purple\" }", 90, true,
             "qrc:/qt/qml/Orvia/glass/previews/SectionHeaderPreview.qml"),
        spec("cardStyle()", C::Controls,
             "Themed padded card on opaque panels; becomes a floater when mounted on glass.",
             "GlassCard {\n"
             "    ColumnLayout { Text { text: \"Storage\" } Text { text: \"82% full\" } }\n"
             "}",
             120, true, "qrc:/qt/qml/Orvia/glass/previews/CardStylePreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& glassActionTileSpecs() {
    static const QList<ComponentSpec> specs{
        spec("GlassActionTile (.hero)", C::Controls, "The prominent accent-gradient CTA \u2014 one per screen.",
             "GlassActionTile { kind: \"hero\"; icon: \"camera.viewfinder\"; title: \"Start a scan\"; "
             "subtitle: \"LiDAR-scan a room\" }",
             160, true, "qrc:/qt/qml/Orvia/glass/previews/GlassActionTileHeroPreview.qml"),
        spec("GlassActionTile (.compact)", C::Controls, "A square glass tile for a 2-column launcher row.",
             "GlassActionTile { kind: \"compact\"; icon: \"folder.badge.plus\"; title: \"Create a job\"; "
             "subtitle: \"Organise scans by client\" }",
             170, true, "qrc:/qt/qml/Orvia/glass/previews/GlassActionTileCompactPreview.qml"),
        spec("GlassActionTile (.wide)", C::Controls, "A full-width glass row \u2014 chip, title/subtitle, chevron.",
             "GlassActionTile { kind: \"wide\"; icon: \"doc.text\"; title: \"Make a quote\"; "
             "subtitle: \"From scratch or from a job\" }",
             110, true, "qrc:/qt/qml/Orvia/glass/previews/GlassActionTileWidePreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& orviaButtonSpecs() {
    static const QList<ComponentSpec> specs{
        spec("orviaButton()", C::Buttons,
             "The kit button family. OrviaButtonKind: filled (primary CTA) \u00B7 tinted \u00B7 bordered "
             "\u00B7 glass \u00B7 glassProminent \u00B7 plain; OrviaButtonSize small/medium/large; padding, "
             "font and radius from theme.scale. tint defaults to the THEME accent. PatternRoom: Buttons & "
             "Tiles \u203A Orvia Button.",
             "OrviaButton { text: \"Save\"; kind: \"filled\"; size: \"medium\"; fullWidth: false }", 150, true,
             "qrc:/qt/qml/Orvia/glass/previews/OrviaButtonPreview.qml"),
        spec("OrviaButtonRole", C::Buttons,
             "Semantic tint pulled LIVE from the theme roles and overriding tint: neutral (accent) \u00B7 "
             "primary (accent + slow shimmer \u2014 the one hero CTA) \u00B7 confirm (success) \u00B7 "
             "destructive (danger) \u00B7 warning.",
             "OrviaButton { text: \"Delete\"; kind: \"filled\"; role: \"destructive\" }", 110, true,
             "qrc:/qt/qml/Orvia/glass/previews/OrviaButtonRolePreview.qml"),
        spec("orviaButtonThemed()", C::Buttons,
             "The app-wide default button (kind, size, radius chosen in Appearance \u2192 Buttons, stored "
             "on AppTheme.buttonKind/buttonSize/buttonRadius). Use for primary actions so one setting "
             "restyles them all.",
             "OrviaThemedButton { text: \"Continue\"; role: \"confirm\"; fullWidth: true }", 100, true,
             "qrc:/qt/qml/Orvia/glass/previews/OrviaThemedButtonPreview.qml"),
        spec("orviaShimmer()", C::Buttons,
             "The primary role's specular glint on any view \u2014 e.g. light up a send button the moment "
             "it becomes actionable. Honors Reduce Motion.",
             "ButtonShimmer { anchors.fill: sendIcon; visible: canSend; radius: 999 }", 100, true,
             "qrc:/qt/qml/Orvia/glass/previews/ButtonShimmerPreview.qml"),
        spec("ScrollToBottomButton", C::Buttons,
             "Circular glass jump-to-bottom button for chats and logs; dock it bottom-trailing while the "
             "user is scrolled up.",
             "ScrollToBottomButton { onClicked: list.positionViewAtEnd() }", 90, true,
             "qrc:/qt/qml/Orvia/glass/previews/ScrollToBottomButtonPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& clearGlassSpecs() {
    static const QList<ComponentSpec> specs{
        spec("clearGlass (colourless)", C::Buttons,
             "A colourless showroom-glass pill \u2014 glossy top-edge specular, hairline rim, fully "
             "see-through. The base clear-glass button.",
             "ClearGlassButton { text: \"Finish scan\" }", 120, true,
             "qrc:/qt/qml/Orvia/glass/previews/ClearGlassPreview.qml"),
        spec("clearGlass (tinted)", C::Buttons,
             "The same clear glass, lit up with a tint \u2014 the colour glows through and blooms outward "
             "while the glass stays clear.",
             "ClearGlassButton { text: \"Finish scan\"; tint: \"teal\" }", 130, true,
             "qrc:/qt/qml/Orvia/glass/previews/ClearGlassTintedPreview.qml"),
        spec("clearGlass (glow)", C::Buttons,
             "A brighter bloom via the glow parameter \u2014 the hero CTA lit right up.",
             "ClearGlassButton { text: \"Go\"; tint: \"indigo\"; glow: 1.5 }", 130, true,
             "qrc:/qt/qml/Orvia/glass/previews/ClearGlassGlowPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& glassFieldSpecs() {
    static const QList<ComponentSpec> specs{
        spec("orviaGlassField()", C::Controls,
             "Glass-black input surface for TextField / TextArea \u2014 thin material over a dark tint "
             "with a hairline, metrics from theme.scale. Takes the place of the plain rounded field on glass.",
             "GlassTextField { placeholderText: \"Role\" }", 100, true,
             "qrc:/qt/qml/Orvia/glass/previews/GlassTextFieldPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& glassSurfaceSpecs() {
    static const QList<ComponentSpec> specs{
        spec("glassSlab \u00B7 floater \u00B7 well", C::Glass,
             "Three depths of ONE material: glassSlab() is the sheet, floater() a lighter pane resting on "
             "it (fill + top-lit rim \u2014 never nested glass), well() a zone recessed into it (dark in "
             "both schemes). Each injects the matching GlassWidgetStyle. PatternRoom: Glass Grammar \u203A Slab.",
             "GlassSlab {\n    cornerRadius: 26; padding: 14\n    ColumnLayout {\n"
             "        Floater { Label { text: \"Header\" } }\n        GlassWell { Label { text: code } }\n    }\n}",
             220, true, "qrc:/qt/qml/Orvia/glass/previews/GlassSurfacesPreview.qml"),
        spec("concentric floater / well", C::Glass,
             "concentric: true curves a nested surface's corners parallel to the enclosing glassSlab / "
             "glassContainer(cornerRadius:) at a constant margin (ConcentricRectangle where there is one; the explicit "
             "cornerRadius is the fallback).",
             "GlassSlab {\n"
             "    cornerRadius: 34; padding: 10\n"
             "    Floater { concentric: true; implicitWidth: 160; implicitHeight: 64 }\n"
             "}\n"
             "// a custom container: Item { GlassContainer.cornerRadius: 34 }",
             170, true, "qrc:/qt/qml/Orvia/glass/previews/ConcentricFloaterPreview.qml"),
        spec("glassIsland()", C::Glass,
             "An independent glass pane floating over the wallpaper \u2014 HUDs, control clusters. Group "
             "islands in GlassGroup so near neighbours morph. PatternRoom: Glass Grammar \u203A Islands.",
             "GlassIsland { shape: \"capsule\"; padding: 12; Label { text: hud } }", 120, true,
             "qrc:/qt/qml/Orvia/glass/previews/GlassIslandPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& glassIslandWidgetSpecs() {
    static const QList<ComponentSpec> specs{
        spec("GlassCircleTile", C::Controls,
             "Circular control tile with caption \u2014 the quick-settings icon-grid item.",
             "GlassCircleTile { icon.name: \"alarm.fill\"; label: \"Alarm\" }", 170, true,
             "qrc:/qt/qml/Orvia/glass/previews/GlassCircleTilePreview.qml"),
        spec("GlassSliderIsland", C::Controls,
             "A titled slider on its own glass island \u2014 brightness/volume style.",
             "GlassSliderIsland { title: \"Display\"; minIcon: \"sun.min\"; maxIcon: \"sun.max.fill\"; "
             "value: brightness }",
             170, true, "qrc:/qt/qml/Orvia/glass/previews/GlassSliderIslandPreview.qml"),
        spec("GlassStatusRow", C::Controls,
             "Icon-circle + title/subtitle row that toggles a Bool \u2014 the connectivity rows.",
             "GlassStatusRow { icon.name: \"wifi\"; color: \"blue\"; title: \"Wi-Fi\"; subtitle: network; "
             "isOn: wifiOn }",
             170, true, "qrc:/qt/qml/Orvia/glass/previews/GlassStatusRowPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& liquidGlassSpecs() {
    static const QList<ComponentSpec> specs{
        spec("liquidGlass()", C::Glass,
             "Genuine Liquid Glass behind any view, clipped to a shape \u2014 with a material fallback "
             "under Reduce Transparency, .identity, or a system without it. The kit's base glass verb.",
             "Label {\n    text: \"Panel\"; padding: 20\n    background: LiquidGlass { variant: "
             "OrviaGlassVariant.Regular; radius: 16 }\n}",
             170, true, "qrc:/qt/qml/Orvia/glass/previews/LiquidGlassPreview.qml"),
        spec("OrviaGlassVariant", C::Glass,
             ".regular (adaptive frosted), .clear (high transparency, over photos), .identity (no glass "
             "\u2014 material). themedLiquidGlass(in:) uses the variant + tint the user picked in Settings.",
             "Button {\n"
             "    text: \"Share\"\n"
             "    background: LiquidGlass { variant: OrviaGlassVariant.Clear; shape: \"capsule\" }\n"
             "}\n"
             "// or background: ThemedLiquidGlass { shape: \"capsule\" }",
             120, true, "qrc:/qt/qml/Orvia/glass/previews/GlassVariantPreview.qml"),
        spec("GlassGroup", C::Glass,
             "Groups nearby glass elements so they blend and morph as one (a glass container where the "
             "platform has one; plain content otherwise).",
             "GlassGroup {\n"
             "    spacing: 8\n"
             "    RowLayout { GlassCircleButton { systemImage: \"plus\" } GlassCircleButton { systemImage: \"minus\" } "
             "}\n"
             "}",
             170, true, "qrc:/qt/qml/Orvia/glass/previews/GlassGroupPreview.qml"),
        spec("glassActionStyle()", C::Glass,
             "System Liquid Glass button styling \u2014 prominent CTA or quiet secondary (filled and "
             "bordered buttons without glass). For the kit's own button family see Buttons.",
             "GlassActionButton { text: \"Run\"; prominent: true }", 170, true,
             "qrc:/qt/qml/Orvia/glass/previews/GlassActionStylePreview.qml"),
        spec("orviaScrollEdgeEffect()", C::Glass,
             "How scrolled content fades under glass chrome (.automatic / .soft / .hard, per edge). Drawn "
             "as a fade into the window colour while content passes under the edge.",
             "ListView { ScrollEdgeEffect.style: ScrollEdgeEffect.Soft; ScrollEdgeEffect.edges: Qt.TopEdge }"),
        spec("orviaTabBarMinimize()", C::Glass,
             "Phone tab bar minimizes on scroll-down: GlassShrinkTabBar turns compact while its view scrolls.",
             "GlassShrinkTabBar {\n"
             "    TabBarMinimize.scrollView: list\n"
             "    TabBarMinimize.behavior: TabBarMinimize.OnScrollDown\n"
             "}"),
    };
    return specs;
}

const QList<ComponentSpec>& readingSurfaceSpecs() {
    static const QList<ComponentSpec> specs{
        spec("readingSurface()", C::Surfaces,
             "Long-form text on GLASS OVER IMAGERY: recessed dark well in dark mode, milk glass in light. "
             "Apply to content inside a glass slab. PatternRoom: Glass Grammar \u203A Reading.",
             "ReadingSurface { ScrollView { Text { text: \"A long article\u2026\"; wrapMode: Text.Wrap } } }\n"
             "// Environment.readingSurfaceStyle: \"pane\" at a root: a near-opaque page for text straight over a "
             "wallpaper",
             180, true, "qrc:/qt/qml/Orvia/glass/previews/ReadingSurfacePreview.qml"),
        spec("readingSurfaceStyle(.pane)", C::Surfaces,
             "Text laid STRAIGHT over imagery (a phone screen over its wallpaper \u2014 no slab behind): every "
             "readingSurface() below becomes a near-opaque scheme page, near-black in dark, near-white in "
             "light, fully opaque under Reduce Transparency. Primary text holds 4.5:1 over the brightest part "
             "of a busy wallpaper. Set once at the shell root; ShellCard follows.",
             "Item {   // the phone page's root\n"
             "    Environment.readingSurfaceStyle: \"pane\"\n"
             "    ReadingSurface { Text { text: \"Reads like paper over any wallpaper.\" } }\n"
             "}",
             180, true, "qrc:/qt/qml/Orvia/glass/previews/ReadingPanePreview.qml"),
        spec("paperSurface() \u00B7 paperCanvas()", C::Surfaces,
             "Cards for apps whose light mode is PAPER, not glass-over-backdrop: paperCanvas() is the page "
             "(a breath off white), paperSurface() the slightly grey card with a hairline. Dark keeps the "
             "recessed well. Opens in Light \u2014 that is the case it exists for.",
             "PaperCanvas {\n"
             "    padding: 18\n"
             "    ColumnLayout {\n"
             "        PaperSurface { Text { text: \"Notes\" } }\n"
             "        PaperSurface { Text { text: \"Drafts\" } }\n"
             "    }\n"
             "}",
             180, false, "qrc:/qt/qml/Orvia/glass/previews/PaperSurfacePreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& controlSurfaceSpecs() {
    static const QList<ComponentSpec> specs{
        spec("controlSlab \u00B7 controlTile", C::Glass,
             "The quick-settings pair: controlSlab() is a floating panel with a near-opaque dark base UNDER "
             "glass (always readable, dark in both schemes); controlTile(in:) a lighter tile ON glass in any "
             "shape (circle, capsule, rounded rectangle), with optional hover brightening. PatternRoom: Glass Grammar "
             "\u203A Slab.",
             "ControlSlab {\n    padding: 16\n    RowLayout {\n        ControlTile { shape: \"circle\"; "
             "width: 56; height: 56; SymbolImage { name: \"wifi\" } }\n    }\n}",
             140, true, "qrc:/qt/qml/Orvia/glass/previews/ControlSlabPreview.qml"),
        spec("GlassNavRow", C::Controls,
             "Sidebar row for glass panels: coloured icon square + label, selection fill, hover state. Pass "
             "an action to make it a button.",
             "GlassNavRow { icon.name: \"house.fill\"; iconColor: \"blue\"; title: \"Home\"; selected: true; "
             "actionable: true\n"
             "              onClicked: page.openHome() }",
             130, true, "qrc:/qt/qml/Orvia/glass/previews/GlassNavRowPreview.qml"),
        spec("GlassTogglePill", C::Controls,
             "Quick-settings toggle: sliding knob in a capsule tile, accent track when on.",
             "GlassTogglePill { label: \"Focus\"; icon.name: \"moon.fill\"; isOn: focusOn }", 100, true,
             "qrc:/qt/qml/Orvia/glass/previews/GlassTogglePillPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& glassModalSpecs() {
    static const QList<ComponentSpec> specs{
        spec("glassModal()", C::Feedback,
             "In-window glass modal (system sheets are opaque; this keeps the wallpaper visible through the "
             "card): isPresented: or item: forms, scrim tap + Esc dismiss, spring in/out, content forced "
             "dark-island with glass widget styling. Close from inside via the binding \u2014 never the "
             "window's own dismiss, which closes the window. Tap Open in the preview. PatternRoom: Cards.",
             "GlassModal {\n"
             "    id: modal\n"
             "    anchors.fill: parent; maxWidth: 720\n"
             "    item: page.shownPhoto\n"
             "    content: Component { Image { source: modal.shownItem } }\n"
             "}\n"
             "// or the Boolean form: presented: showing",
             260, true, "qrc:/qt/qml/Orvia/glass/previews/GlassModalPreview.qml"),
        spec("GlassModalCard", C::Feedback,
             "The modal's card on its own \u2014 controlSlab + floating shadow \u2014 for hosts presenting "
             "it their own way.",
             "GlassModalCard {\n    cornerRadius: 24; baseOpacity: 0.55\n    Label { text: \"Delete 3 items?\"; "
             "padding: 24 }\n}",
             150, true, "qrc:/qt/qml/Orvia/glass/previews/GlassModalCardPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& surfaceComponentSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec(
            QStringLiteral("panelBackground() \u00B7 surfaceStyle()"), ComponentCategory::Surfaces,
            QStringLiteral("The themed panel fill: panelBackground() follows the user's SurfaceStyle "
                           "(standard \u00B7 liquid glass \u00B7 frosted \u00B7 ultra thin \u00B7 "
                           "solid) and the Opaque\u2194Glass slider; surfaceStyle(_:) pins one. "
                           "PatternRoom: Theme \u203A Surfaces."),
            QStringLiteral(
                "Pane { background: SurfaceBackground { cornerRadius: 12 } }   // a sidebar\n"
                "Pane { background: SurfaceBackground { style: SurfaceStyle.Frosted; cornerRadius: 12 } }   // a card"),
            150, true, QUrl(QStringLiteral("qrc:/qt/qml/Orvia/glass/previews/SurfaceStyleTiles.qml"))),
        ComponentSpec(
            QStringLiteral("themedCard \u00B7 themedGlass \u00B7 themedPanel"), ComponentCategory::Surfaces,
            QStringLiteral("Material fills that carry a PanelStyle's tint: themedCard(cornerRadius:) "
                           "adopts the centre-panel tint for sheets and cards; themedGlass(_:in:) is "
                           "material + tint in any shape; themedPanel(_:) paints tinted glass only "
                           "when the panel has a tint (no-op otherwise). Prefer workspacePanel for "
                           "real app panels."),
            QStringLiteral(
                "Pane { background: ThemedCard { cornerRadius: 12 } }   // a sheet\n"
                "Pane { background: ThemedGlass { style: AppTheme.sidebar; radius: height / 2 } }   // a chip\n"
                "ListView { ThemedPanel { anchors.fill: parent; z: -1; style: AppTheme.sidebar } }"),
            170, true, QUrl()),
        ComponentSpec(QStringLiteral("ThemedGroupBoxStyle"), ComponentCategory::Surfaces,
                      QStringLiteral("GroupBox on the active surface style instead of the system box."),
                      QStringLiteral("ThemedGroupBox { title: \"Account\" }"), 130, true,
                      QUrl(QStringLiteral("qrc:/qt/qml/Orvia/glass/previews/ThemedGroupBoxPreview.qml"))),
    };
    return specs;
}

}  // namespace orvia
