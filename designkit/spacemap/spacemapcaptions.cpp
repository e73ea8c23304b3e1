#include "spacemapcaptions.h"

#include "spacemappainter.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvia::spacemap {
namespace {

// Captions keep this much room from each other and from other groups.
constexpr double kGap = 2;

bool boxMeetsCircle(const QRectF& box, Point c, double r) {
    const double x = std::clamp(c.x, box.left(), box.right());
    const double y = std::clamp(c.y, box.top(), box.bottom());
    return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < r * r;
}

// The box of a caption `w` by `h` touching a circle from outside in the
// direction `degrees` (counter-clockwise from the right, y up), reaching 2
// points into it as the caption on the top edge does.
QRectF besideCircle(Point c, double r, double w, double h, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = -std::sin(a);
    // How far the box reaches back toward the centre from its own middle.
    const double reach = std::abs(ux) * w / 2 + std::abs(uy) * h / 2;
    const double d = r - 2 + reach;
    return QRectF(c.x + d * ux - w / 2, c.y + d * uy - h / 2, w, h);
}

}  // namespace

std::vector<PlacedCaption> placeShellCaptions(const std::vector<MapShape>& shapes, Size size, const QFont& font) {
    const QFontMetricsF fm(font);
    std::vector<PlacedCaption> placed;
    // Every circle shell keeps captions out; those large enough show one.
    std::vector<size_t> shells, circles;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const MapShape& s = shapes[i];
        if (s.kind != TargetKind::Group) continue;
        if (s.geometry.isCircle()) shells.push_back(i);
        const QString caption = captionFor(s);
        if (caption.isEmpty()) continue;
        if (s.geometry.isCircle()) {
            circles.push_back(i);
            continue;
        }
        // Inside its own caption band, never past the tile's right edge.
        const Rect& g = s.geometry.rect;
        const QString text = fm.elidedText(caption, Qt::ElideRight, std::max(g.width() - 12, 0.0));
        placed.push_back({i, text, QRectF(g.minX() + 6, g.minY() + 3, fm.horizontalAdvance(text), fm.height())});
    }
    // The larger groups choose first.
    std::stable_sort(circles.begin(), circles.end(),
                     [&](size_t a, size_t b) { return shapes[a].geometry.radius > shapes[b].geometry.radius; });
    const QRectF bounds(0, 0, size.width, size.height);
    auto free = [&](const QRectF& box, size_t own) {
        if (!bounds.contains(box)) return false;
        const QRectF padded = box.adjusted(-kGap, -kGap, kGap, kGap);
        for (const PlacedCaption& p : placed)
            if (padded.intersects(p.box)) return false;
        for (size_t other : shells) {
            const Geometry& g = shapes[other].geometry;
            if (other != own && boxMeetsCircle(padded, g.center, g.radius)) return false;
        }
        return true;
    };
    for (size_t i : circles) {
        const Geometry& g = shapes[i].geometry;
        const QString whole = captionFor(shapes[i]);
        // The whole caption, then the caption cut to the circle's width.
        const QString texts[] = {whole, fm.elidedText(whole, Qt::ElideRight, std::max(2 * g.radius, 60.0))};
        std::optional<PlacedCaption> chosen;
        for (const QString& text : texts) {
            const double w = fm.horizontalAdvance(text), h = fm.height();
            // The top edge first, then ever further round the circle,
            // either way alternately.
            for (int step = 0; step <= 18 && !chosen; ++step) {
                for (const int side : {1, -1}) {
                    const QRectF box = besideCircle(g.center, g.radius, w, h, 90 + side * 10 * step);
                    if (free(box, i)) {
                        chosen = PlacedCaption{i, text, box};
                        break;
                    }
                    if (step == 0 || step == 18) break;
                }
            }
            if (chosen) break;
        }
        // No room anywhere: the cut caption on the top edge.
        if (!chosen) {
            const QString& text = texts[1];
            chosen = PlacedCaption{i, text,
                                   besideCircle(g.center, g.radius, fm.horizontalAdvance(text), fm.height(), 90)};
        }
        placed.push_back(*chosen);
    }
    return placed;
}

}  // namespace orvia::spacemap
