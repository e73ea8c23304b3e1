#include "spacemapspecs.h"

namespace orvia {

const QList<ComponentSpec>& spaceMapComponentSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec(
            QStringLiteral("SpaceMap"), ComponentCategory::Instruments,
            QStringLiteral("Nested space map over any SpaceMapNode tree: lit spheres or a squarified treemap, "
                           "containers drawn as darker shells holding their own items, grey \u201CN more\u201D per "
                           "level, captioned clusters when grouped, hover card, click a container to open it. Click a "
                           "\u201CN more\u201D and onOpenRemainder gets its parent (nil for the level's own), group, "
                           "count and the rank its hidden items start at, so the host can page them in. Geometry is "
                           "SpaceMapLayout (pure, tested)."),
            QStringLiteral("SpaceMap {\n    groups: level\n    mapStyle: \"bubbles\"\n    selectedID: selection\n"
                           "    onSelected: node => selection = node.id\n    onOpened: node => zoom(node)\n"
                           "    opensRemainder: true\n"
                           "    onRemainderOpened: tap => list(tap.parent, tap.shown)\n}"),
            340, true, QUrl(QStringLiteral("qrc:/qt/qml/Orvia/spacemap/previews/SpaceMapSamplePreview.qml"))),
        ComponentSpec(
            QStringLiteral("ThemedPackedBubbles"), ComponentCategory::Instruments,
            QStringLiteral("One-line SpaceMap over a flat SpaceItem list, as bubbles; tap reports the item (zoom by "
                           "swapping in its children)."),
            QStringLiteral("ThemedPackedBubbles { items: items; onChosen: item => zoom(item) }"), 240, true,
            QUrl(QStringLiteral("qrc:/qt/qml/Orvia/spacemap/previews/ThemedPackedBubblesPreview.qml"))),
        ComponentSpec(
            QStringLiteral("ThemedTreemap"), ComponentCategory::Instruments,
            QStringLiteral("One-line SpaceMap over a flat SpaceItem list, as a squarified treemap; hover highlight, "
                           "tap to select."),
            QStringLiteral("ThemedTreemap { items: items; onChosen: item => zoom(item) }"), 200, true,
            QUrl(QStringLiteral("qrc:/qt/qml/Orvia/spacemap/previews/ThemedTreemapPreview.qml"))),
    };
    return specs;
}

}  // namespace orvia
