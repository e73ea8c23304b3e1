// The fixed join of the kit's catalogue lists and the index's search.
#include "componentcatalog.h"

#include "ambientspecs.h"
#include "chartspecs.h"
#include "chatspecs.h"
#include "containerspecs.h"
#include "fractalspecs.h"
#include "glassspecs.h"
#include "instrumentspecs.h"
#include "mediaspecs.h"
#include "mobilespecs.h"
#include "spacemapspecs.h"
#include "studiospecs.h"
#include "tablespecs.h"
#include "themesettingsspecs.h"
#include "wallpaperspecs.h"

namespace orvia::ComponentCatalog {

// Built once, on the first call, as a function-local static and returned by reference after that.
// Each entry pairs a running number and a label with the getter for one area's list, and the
// array's order is the order in which all(), specs() and search() return entries.
const std::array<Slot, kListCount>& joinTable() {
    // The order of the whole catalogue. An area fills its slots here when it
    // declares its lists; until then a slot is empty and adds nothing.
    static const std::array<Slot, kListCount> table{{
        {1, "glass: tokens, scale, badges, dots, headers, cards", &statusViewSpecs},
        {2, "theme: palette, text size, app defaults", &themeComponentSpecs},
        {3, "studio: theme studio, settings view", &themeStudioSpecs},
        {4, "wallpaper: view, gradients, slideshow", &themeWallpaperSpecs},
        {5, "glass: liquid glass, variants, group, action style, edge effects", &liquidGlassSpecs},
        {6, "glass: slab, floater, well, island", &glassSurfaceSpecs},
        {7, "glass: reading and paper surfaces", &readingSurfaceSpecs},
        {8, "glass: panel backgrounds, themed fills, group box", &surfaceComponentSpecs},
        {9, "glass: contrast, widget style, ink, readable text", &glassContrastSpecs},
        {10, "glass: buttons, roles, themed button, shimmer, scroll button", &orviaButtonSpecs},
        {11, "glass: clear glass buttons", &clearGlassSpecs},
        {12, "glass: control slab, nav row, toggle pill", &controlSurfaceSpecs},
        {13, "glass: glass field", &glassFieldSpecs},
        {14, "glass: circle tile, slider island, status row", &glassIslandWidgetSpecs},
        {15, "glass: action tiles", &glassActionTileSpecs},
        {16, "mobile: sheet panel and controls", &mobileControlSpecs},
        {17, "mobile: shell bar, cards, rows", &mobileShellSpecs},
        {18, "mobile: tab bar, segmented, banner, dots, chips, toggle row", &mobileNavigationSpecs},
        {19, "mobile: photo header", &mobilePhotoHeaderSpecs},
        {20, "theme settings: mobile theme settings, reveal sliders", &mobileThemeSettingsSpecs},
        {21, "wallpaper: mobile wallpaper card", &mobileWallpaperCardSpecs},
        {22, "media: model picker", &modelPickerSpecs},
        {23, "mobile: shrink tab bar, scroll reader, bloom menu, banner host", &mobileMotionSpecs},
        {24, "chat: bubbles, composer", &chatSpecs},
        {25, "containers: workstation split, readable column, left column", &workstationSpecs},
        {26, "containers: customizable stack", &customizableStackSpecs},
        {27, "containers: panel island, workspace panel", &workspacePanelSpecs},
        {28, "containers: toasts", &toastSpecs},
        {29, "glass: modal", &glassModalSpecs},
        {30, "tables: themed table", &themedTableSpecs},
        {31, "media: media card, lightbox", &mediaCardSpecs},
        {32, "charts: sparkline", &sparklineSpecs},
        {33, "charts: donut", &donutSpecs},
        {34, "charts: bar list", &barListSpecs},
        {35, "charts: heatmap", &heatmapSpecs},
        {36, "charts: calendar heatmap", &calendarHeatmapSpecs},
        {37, "charts: stacked bars", &stackedBarsSpecs},
        {38, "charts: radial graph", &radialGraphSpecs},
        {39, "charts: force graph", &forceGraphSpecs},
        {40, "charts: gallery, colour cycling", &galleryAndCyclingSpecs},
        {41, "instruments: meter, readout, card, list row", &instrumentComponentSpecs},
        {42, "instruments: glow trace", &glowTraceComponentSpecs},
        {43, "space map: map, bubbles, treemap", &spaceMapComponentSpecs},
        {44, "instruments: disk-space widgets", &diskSpaceWidgetComponentSpecs},
        {45, "fractals: Mandelbrot", &mandelbrotSpecs},
        {46, "fractals: Julia", &juliaSpecs},
        {47, "fractals: Sierpinski", &sierpinskiSpecs},
        {48, "fractals: ambient", &fractalAmbientSpecs},
        {49, "fractals: film", &fractalFilmSpecs},
        {50, "ambient: torus knot, attractor, Lissajous, screensaver", &screensaverSpecs},
        {51, "ambient: backdrop, animated gradient, grid", &ambientBackdropSpecs},
        {52, "chat: agent panel, place card sheet", &agentChatPanelSpecs},
        {53, "chat: workbench", &agentWorkbenchSpecs},
        {54, "mobile: recipe screens", &mobileRecipeSpecs},
        {55, "containers: welcome gate", &welcomeGateSpecs},
    }};
    return table;
}

// Concatenates the lists in table order, building a fresh list on every call, and specs and search
// each call it again. A spec returned by two lists appears twice, since nothing removes
// duplicates.
QList<ComponentSpec> all() {
    QList<ComponentSpec> joined;
    for (const Slot& slot : joinTable()) {
        if (slot.list) joined += slot.list();
    }
    return joined;
}

// Keeps catalogue order, and a category with no entries gives an empty list.
QList<ComponentSpec> specs(ComponentCategory category) {
    QList<ComponentSpec> kept;
    for (const ComponentSpec& spec : all()) {
        if (spec.category == category) kept.append(spec);
    }
    return kept;
}

// Scans inward from both ends past spaces and tabs only. Two spaces, "knot" and a tab give "knot",
// but a tab, "bar", a line break and a space give "bar" followed by the line break, because the
// break halts the trailing scan.
QString trimmedQuery(const QString& query) {
    // Spaces and tabs only: QString::trimmed would also take line breaks.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = query.size();
    while (begin < end && blank(query.at(begin))) ++begin;
    while (end > begin && blank(query.at(end - 1))) --end;
    // When every character is blank, begin meets end and the result is empty.
    return query.mid(begin, end - begin);
}

// Matches the trimmed query case-insensitively as a substring of the name, the summary or the
// category's title, in join-table order.
QList<ComponentSpec> search(const QString& query) {
    const QString needle = trimmedQuery(query);
    QList<ComponentSpec> entries = all();
    // An empty needle would be contained in every field anyway, so the whole catalogue is returned
    // without scanning; this includes a query of only spaces and tabs.
    if (needle.isEmpty()) return entries;
    QList<ComponentSpec> kept;
    for (const ComponentSpec& spec : entries) {
        // The tests are joined with ||, so a spec matching on several fields is still kept once.
        if (spec.name.contains(needle, Qt::CaseInsensitive) || spec.summary.contains(needle, Qt::CaseInsensitive) ||
            categoryTitle(spec.category).contains(needle, Qt::CaseInsensitive)) {
            kept.append(spec);
        }
    }
    return kept;
}

}  // namespace orvia::ComponentCatalog
