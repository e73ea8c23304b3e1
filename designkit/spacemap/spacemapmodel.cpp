/*
 * Converts the two map styles to and from their stored text, titles and symbol names, and builds
 * the default caption of a remainder piece.
 */
#include "spacemaplayout.h"

#include "formatters.h"

namespace orvia::spacemap {

std::optional<SpaceMapStyle> spaceMapStyleFromRaw(const QString& raw) {
    if (raw == QLatin1String("bubbles")) return SpaceMapStyle::Bubbles;
    if (raw == QLatin1String("treemap")) return SpaceMapStyle::Treemap;
    return std::nullopt;
}

// Every style other than Treemap gives "bubbles", so the text reads back through
// spaceMapStyleFromRaw.
QString spaceMapStyleRaw(SpaceMapStyle style) {
    return style == SpaceMapStyle::Treemap ? QStringLiteral("treemap") : QStringLiteral("bubbles");
}

QString spaceMapStyleTitle(SpaceMapStyle style) {
    return style == SpaceMapStyle::Treemap ? QStringLiteral("Treemap") : QStringLiteral("Bubbles");
}

QString spaceMapStyleSymbol(SpaceMapStyle style) {
    return style == SpaceMapStyle::Treemap ? QStringLiteral("square.grid.3x3.square")
                                           : QStringLiteral("circle.hexagongrid");
}

// Only the count shows, not the hidden size. It is formatted in the default locale at call time.
QString defaultRestLabel(const SpaceRemainder& rest) {
    return QLocale().toString(rest.count) + QStringLiteral(" more");
}

}  // namespace orvia::spacemap
