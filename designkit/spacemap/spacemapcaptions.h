// Where the group shells' captions go: a tile's at its top-left corner, cut
// to the tile's width; a circle's on the circle's top edge where it has the
// room, else at the nearest place around its circle that has, so that no
// caption covers another, reaches into another group or leaves the map.
#pragma once

#include "spacemapsource.h"

#include <QFont>
#include <QRectF>

namespace orvia::spacemap {

struct PlacedCaption {
    size_t shape = 0;  // the shell's index in the shapes
    QString text;      // the caption, cut short when the whole has no room
    QRectF box;        // where the text is drawn: its advance by the font's height
};

// The captions of the shells among `shapes` (in drawing order) that show
// one, in a map of `size`, set in `font`.
std::vector<PlacedCaption> placeShellCaptions(const std::vector<MapShape>& shapes, Size size, const QFont& font);

}  // namespace orvia::spacemap
