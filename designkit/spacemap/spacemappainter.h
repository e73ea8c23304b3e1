// Draws laid-out space-map shapes into an image: shaded fills, the dashed
// "N more" pieces and group shells with captions, the selection ring and
// the labels that fit. Runs on any thread; it touches only its inputs.
#pragma once

#include "spacemapsource.h"

#include <QImage>

namespace orvia::spacemap {

struct PaintRequest {
    std::vector<MapShape> shapes;
    Size size;
    double devicePixelRatio = 1;
    QString selectedID;  // empty: none
    bool hasSelection = false;
    QColor restColor;
    QColor backdrop;
    QColor primary;    // shell tint when a group has none
    QColor secondary;  // caption colour when a group has none
};

QImage paintSpaceMap(const PaintRequest& request);

// Whether the map's own ink (captions and shells of untinted groups, the
// empty text) is light: over a backdrop of at least half opacity, when
// white reads better on it than black, whatever the scheme; over a fainter
// or no backdrop, in the dark scheme.
bool lightInk(const QColor& backdrop, bool darkScheme);

// A text fitted to a budget of user-perceived characters: empty under 3,
// unchanged when it fits, else its first n - 1 characters and "…".
QString fitLabel(const QString& text, double budget);

// The label lines a shape shows (empty when below the thresholds).
struct ShapeLabel {
    QString first;   // caption, or the name
    QString second;  // size text (empty: none)
};
ShapeLabel labelFor(const MapShape& shape);
// A shell's caption ("Media · 1.2 GB"), or empty when too small.
QString captionFor(const MapShape& shell);

}  // namespace orvia::spacemap
