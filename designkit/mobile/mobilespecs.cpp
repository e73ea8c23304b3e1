// Names and summaries as the catalogue shows them; code samples in our QML.
#include "mobilespecs.h"

namespace orvia {

namespace {
using C = ComponentCategory;

ComponentSpec componentSpec(const char* name, C category, const char* summary, const char* code, double height = 170,
                            const char* preview = nullptr) {
    return ComponentSpec::fromUtf8(name, category, summary, code, height, true, preview);
}
}  // namespace

const QList<ComponentSpec>& mobileControlSpecs() {
    static const QList<ComponentSpec> specs{
        componentSpec("GlassSheetPanel", C::Mobile,
                      "The map app's bottom panel: grabber, 30pt continuous corners, content-tinted regular glass.",
                      "GlassSheetPanel {\n"
                      "    Text { text: \"Sheet content\" }\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassSheetPanelPreview.qml"),
        componentSpec("GlassActionRow", C::Mobile,
                      "Equal-width glass action buttons, one prominent \u2014 the Add Stop / Call / Website row.",
                      "GlassActionRow {\n"
                      "    actions: [\n"
                      "        { title: \"Add Stop\", systemImage: \"plus\", prominent: true },\n"
                      "        { title: \"Call\", systemImage: \"phone.fill\" },\n"
                      "        { title: \"Website\", systemImage: \"safari.fill\" }\n"
                      "    ]\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassActionRowPreview.qml"),
        componentSpec("GlassStatStrip", C::Mobile,
                      "Label-over-value fact columns (Hours / Ratings / Distance) \u2014 lives INSIDE a glass panel.",
                      "GlassStatStrip {\n"
                      "    stats: [\n"
                      "        { label: \"Hours\", value: \"Open\", valueColor: \"green\" },\n"
                      "        { label: \"Ratings\", value: \"91%\", systemImage: \"hand.thumbsup.fill\" },\n"
                      "        { label: \"Distance\", value: \"250 m\" }\n"
                      "    ]\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassStatStripPreview.qml"),
        componentSpec("GlassCircleButton", C::Mobile, "Round glass utility button \u2014 share, close, avatar corners.",
                      "GlassCircleButton { systemImage: \"xmark\" }", 170,
                      "qrc:/qt/qml/Orvia/mobile/previews/GlassCircleButtonPreview.qml"),
        componentSpec("GlassControlStack", C::Mobile,
                      "Vertical merged capsule of icon controls \u2014 the map-edge pill.",
                      "GlassControlStack {\n"
                      "    items: [{ systemImage: \"car.fill\" }, { systemImage: \"location.fill\" }]\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassControlStackPreview.qml"),
        componentSpec(
            "GlassFloatingBar", C::Mobile, "Horizontal clear-glass capsule toolbar that hovers over media.",
            "GlassFloatingBar {\n"
            "    items: [{ systemImage: \"plus\" }, { systemImage: \"star\" }, { systemImage: \"ellipsis\" }]\n"
            "}",
            170, "qrc:/qt/qml/Orvia/mobile/previews/GlassFloatingBarPreview.qml"),
        componentSpec("GlassSearchField", C::Mobile, "Capsule search field with mic and an accessory slot.",
                      "GlassSearchField {\n"
                      "    text: page.query\n"
                      "    onTextChanged: page.query = text\n"
                      "    GlassCircleButton { systemImage: \"person.crop.circle\" }\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassSearchFieldPreview.qml"),
        componentSpec("GlassInfoChip", C::Mobile, "Small two-line corner status chip (weather / AQI).",
                      "GlassInfoChip { systemImage: \"sun.max.fill\"; title: \"26\u00B0\"; subtitle: \"AQI \u25CF\" }",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassInfoChipPreview.qml"),
        componentSpec("GlassQuickAction", C::Mobile,
                      "Circular glass icon with label/sublabel \u2014 the places quick-grid item.",
                      "GlassQuickAction { title: \"Home\"; subtitle: \"Add\"; systemImage: \"house.fill\" }", 170,
                      "qrc:/qt/qml/Orvia/mobile/previews/GlassQuickActionPreview.qml"),
        componentSpec(
            "GlassControlCard", C::Mobile,
            "Bottom drawer over a full-bleed stage: tap or drag the grab bar and it springs from a collapsed "
            "bar (header) to FULL SCREEN (header + scrollable content), corners melting 26\u219242. Lay it "
            "over the stage, anchored to its bottom. Tap the bar in the preview. PatternRoom: Mobile \u203A Motion.",
            "Item {\n"
            "    GlassDemoMapBackdrop { anchors.fill: parent }\n"
            "    GlassControlCard {\n"
            "        anchors.fill: parent\n"
            "        header: Component {\n"
            "            RowLayout {\n"
            "                property bool expanded\n"
            "                Text { text: \"Scan ready\" }\n"
            "                Item { Layout.fillWidth: true }\n"
            "                SymbolImage { name: parent.expanded ? \"chevron.down\" : \"chevron.up\" }\n"
            "            }\n"
            "        }\n"
            "        content: Component { Column { Text { text: \"Controls go here\" } } }\n"
            "    }\n"
            "}",
            300, "qrc:/qt/qml/Orvia/mobile/previews/GlassControlCardPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& mobileShellSpecs() {
    static const QList<ComponentSpec> specs{
        componentSpec("ShellTopBar", C::Mobile,
                      "The phone screen header: one 44pt row, context leading, actions trailing \u2014 no big title.",
                      "ShellTopBar {\n"
                      "    leading: ShellLinkPill { node: \"atlas\"; transport: \"LAN\" }\n"
                      "    trailing: GlassCircleButton { systemImage: \"plus\" }\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/ShellTopBarPreview.qml"),
        componentSpec("ShellCard + ShellCardHeader", C::Mobile,
                      "Content card on the reading surface, titled with an optional count and \"All \u203A\" jump.",
                      "ShellCard {\n"
                      "    ShellCardHeader { icon: \"checklist\"; title: \"Work\"; count: \"12 open\"\n"
                      "                      action: () => page.showAll() }\n"
                      "    Text { text: \"Restyle the phone app\" }\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/ShellCardPreview.qml"),
        componentSpec("ShellRow + StatusChip", C::Mobile,
                      "List line (glyph, title, detail, trailing) and the always-legible status chip.",
                      "ShellRow {\n"
                      "    icon: \"hammer.fill\"; color: \"purple\"\n"
                      "    title: \"Implementer\"; detail: \"step 10\"\n"
                      "    StatusChip { text: \"Busy\"; color: \"green\" }\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/ShellRowPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& mobileNavigationSpecs() {
    static const QList<ComponentSpec> specs{
        componentSpec("GlassTabBar", C::Mobile,
                      "The floating pill tab bar \u2014 3\u20135 items in one merged glass capsule, selected "
                      "item on a tinted glass highlight.",
                      "GlassTabBar {\n"
                      "    selection: page.tab\n"
                      "    onSelectionChanged: page.tab = selection\n"
                      "    items: [{ systemImage: \"map.fill\", label: \"Maps\" },\n"
                      "            { systemImage: \"clock.fill\", label: \"Recents\" }]\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassTabBarPreview.qml"),
        componentSpec("GlassSegmented", C::Mobile,
                      "Glass segmented control \u2014 capsule container, selected segment on its own brighter glass "
                      "pane. A segment's value may be of any type.",
                      "GlassSegmented {\n"
                      "    selection: page.mode\n"
                      "    onSelectionChanged: page.mode = selection\n"
                      "    segments: [{ title: \"Chat\", value: Mode.Chat }, { title: \"Media\", value: Mode.Media }]\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassSegmentedPreview.qml"),
        componentSpec("GlassBanner", C::Mobile,
                      "Drop-in notification banner: icon, title, optional message and action \u2014 regular glass, "
                      "18pt corners.",
                      "GlassBanner {\n"
                      "    title: \"Route updated\"; message: \"A faster route is available\"\n"
                      "    systemImage: \"car.fill\"; actionLabel: \"Go\"\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassBannerPreview.qml"),
        componentSpec("GlassPageDots", C::Mobile, "Page-indicator dots on a small glass pill.",
                      "GlassPageDots { current: 1; total: 4 }", 170,
                      "qrc:/qt/qml/Orvia/mobile/previews/GlassPageDotsPreview.qml"),
        componentSpec(
            "GlassBackChip", C::Mobile,
            "Top-left back affordance over full-bleed content \u2014 chevron circle, or a capsule with a title.",
            "GlassBackChip { title: \"Library\"; onClicked: stack.pop() }", 170,
            "qrc:/qt/qml/Orvia/mobile/previews/GlassBackChipPreview.qml"),
        componentSpec("GlassProgressPill", C::Mobile,
                      "Capsule with label + determinate progress for over-content status (Uploading\u2026 64%).",
                      "GlassProgressPill { label: \"Uploading\u2026\"; progress: 0.64 }", 170,
                      "qrc:/qt/qml/Orvia/mobile/previews/GlassProgressPillPreview.qml"),
        componentSpec("GlassToggleRow", C::Mobile,
                      "Icon + title + trailing switch on a glass row \u2014 the sheet-settings list item.",
                      "GlassToggleRow {\n"
                      "    title: \"Avoid Tolls\"; systemImage: \"road.lanes\"\n"
                      "    isOn: route.avoidTolls\n"
                      "    onIsOnChanged: route.avoidTolls = isOn\n"
                      "}",
                      170, "qrc:/qt/qml/Orvia/mobile/previews/GlassToggleRowPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& mobilePhotoHeaderSpecs() {
    static const QList<ComponentSpec> specs{
        componentSpec(
            "GlassPhotoHeader", C::Mobile,
            "The map app's expanded-card hero: the photo progressively blurs and dissolves downward into the "
            "sheet's glass (stacked gradient-masked blur passes + alpha melt), with corner controls on the "
            "photo and a badge straddling the fog line. Host animates height on expand.",
            "GlassPhotoHeader {\n"
            "    photoHeight: 300\n"
            "    title: \"Corvane La Ca\u00F1ada\"; subtitle: \"Electronics Store\"\n"
            "    leading: Component { GlassCircleButton { systemImage: \"square.and.arrow.up\" } }\n"
            "    trailing: Component { GlassCircleButton { systemImage: \"xmark\" } }\n"
            "    badge: Component { PillBadge { text: \"Open\" } }\n"
            "    photo: Component { Image { source: \"storefront.jpg\"; fillMode: Image.PreserveAspectCrop } }\n"
            "}",
            430, "qrc:/qt/qml/Orvia/mobile/previews/StorefrontCardPreview.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& mobileMotionSpecs() {
    static const QList<ComponentSpec> specs{
        componentSpec("GlassShrinkTabBar", C::Motion,
                      "Scroll-away tab bar: full glass pill \u2194 compact single-icon pill, judged morph spring baked "
                      "in. Drive `compact` from a ScrollDirectionReader.",
                      "ScrollDirectionReader {\n"
                      "    onChange: direction => bar.compact = direction === GlassScrollDirection.Down\n"
                      "    Column {}   // the scrolling rows\n"
                      "}\n"
                      "GlassShrinkTabBar {\n"
                      "    id: bar\n"
                      "    selection: page.tab\n"
                      "    onSelectionChanged: page.tab = selection\n"
                      "    items: [{ systemImage: \"map.fill\", label: \"Maps\" },\n"
                      "            { systemImage: \"clock.fill\", label: \"Recents\" }]\n"
                      "}",
                      260, "qrc:/qt/qml/Orvia/mobile/previews/ShrinkTabBarDemo.qml"),
        componentSpec(
            "ScrollDirectionReader", C::Motion,
            "A ScrollView that reports scroll DIRECTION \u2014 the signal that shrinks/expands floating "
            "chrome.",
            "ScrollDirectionReader {\n"
            "    onChange: direction => page.compact = direction === GlassScrollDirection.Down\n"
            "    Column { Repeater { model: 40; Text { required property int index; text: \"Row \" + index } } }\n"
            "}",
            170, nullptr),
        componentSpec(
            "GlassBloomMenu", C::Motion,
            "The \u22EF capsule that blooms into a vertical glass menu \u2014 one GlassGroup, so the panes "
            "morph as one. Tap the ellipsis.",
            "GlassBloomMenu {\n"
            "    barItems: [{ systemImage: \"plus\" }, { systemImage: \"star\" }, { systemImage: \"hand.thumbsup\" }]\n"
            "    actions: [{ title: \"Add Stop\", systemImage: \"plus\" },\n"
            "              { title: \"Save to Guides\", systemImage: \"star\" },\n"
            "              { title: \"Share\", systemImage: \"square.and.arrow.up\" }]\n"
            "}",
            300, "qrc:/qt/qml/Orvia/mobile/previews/GlassBloomMenuPreview.qml"),
        componentSpec("glassBannerHost()", C::Motion,
                      "Drop-in banner choreography: set a binding, the banner drops with a settle and lifts out after "
                      "its duration. New banners supersede.",
                      "GlassBannerHost {\n"
                      "    anchors.fill: parent\n"
                      "    banner: page.banner\n"
                      "    onBannerChanged: page.banner = banner\n"
                      "}\n"
                      "// later: page.banner = bannerData.createObject(page, {\n"
                      "//     title: \"Route updated\", message: \"A faster route is available\",\n"
                      "//     systemImage: \"car.fill\", actionLabel: \"Go\" })",
                      240, "qrc:/qt/qml/Orvia/mobile/previews/BannerHostDemo.qml"),
    };
    return specs;
}

const QList<ComponentSpec>& mobileRecipeSpecs() {
    static const QList<ComponentSpec> specs{
        componentSpec("Browse screen (recipe)", C::Assemblies,
                      "Whole screen: pinned glass search field, scrolling rows, and the scroll-away tab bar \u2014 the "
                      "full ScrollDirectionReader \u2192 GlassShrinkTabBar wiring. Mount GlassBrowseScreenDemo to see "
                      "it move.",
                      "GlassDemoMapBackdrop { anchors.fill: parent }\n"
                      "ScrollDirectionReader {\n"
                      "    anchors.fill: parent\n"
                      "    onChange: direction => {\n"
                      "        const shrink = direction === GlassScrollDirection.Down\n"
                      "        if (shrink !== page.compact) page.compact = shrink   // the bar morphs\n"
                      "    }\n"
                      "    Column {}   // the result rows\n"
                      "}\n"
                      "GlassSearchField {\n"
                      "    prompt: \"Search places\"\n"
                      "    GlassCircleButton { systemImage: \"person.crop.circle\" }\n"
                      "}\n"
                      "GlassShrinkTabBar { selection: page.tab; compact: page.compact; items: tabs }",
                      540, "qrc:/qt/qml/Orvia/mobile/previews/BrowseScreenPreview.qml"),
        componentSpec(
            "Media detail screen (recipe)", C::Assemblies,
            "Whole screen: over-media chrome \u2014 back chip + share top, page dots + bloom menu bottom. Tap "
            "the \u22EF to bloom. Mount GlassMediaScreenDemo.",
            "CatalogStorefrontMock { anchors.fill: parent }\n"
            "RowLayout {\n"
            "    GlassBackChip { title: \"Library\" }\n"
            "    Item { Layout.fillWidth: true }\n"
            "    GlassCircleButton { systemImage: \"square.and.arrow.up\" }\n"
            "}\n"
            "Column {\n"
            "    spacing: 14\n"
            "    GlassPageDots { current: page.page; total: 4 }\n"
            "    GlassBloomMenu { actions: [{ title: \"Share\", systemImage: \"square.and.arrow.up\" }] }\n"
            "}",
            540, "qrc:/qt/qml/Orvia/mobile/previews/MediaScreenPreview.qml"),
        componentSpec(
            "Map home screen (recipe)", C::Assemblies,
            "Whole screen: corner chrome over the map, bottom sheet with search + quick actions, banner "
            "choreography hosted at screen level (tap Add). Mount GlassMapScreenDemo.",
            "GlassDemoMapBackdrop { anchors.fill: parent }\n"
            "RowLayout {\n"
            "    GlassInfoChip { systemImage: \"sun.max.fill\"; title: \"26\u00B0\"; subtitle: \"AQI \u25CF\" }\n"
            "    Item { Layout.fillWidth: true }\n"
            "    GlassControlStack { items: [{ systemImage: \"car.fill\" }, { systemImage: \"location.fill\" }] }\n"
            "}\n"
            "GlassSheetPanel {\n"
            "    GlassSearchField { prompt: \"Search Maps\" }\n"
            "    Row { spacing: 18\n"
            "        GlassQuickAction { title: \"Home\"; subtitle: \"12 min\"; systemImage: \"house.fill\" } }\n"
            "}\n"
            "GlassBannerHost { anchors.fill: parent; banner: page.banner; onBannerChanged: page.banner = banner }",
            540, "qrc:/qt/qml/Orvia/mobile/previews/MapScreenPreview.qml"),
    };
    return specs;
}

}  // namespace orvia
