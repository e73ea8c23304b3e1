// The three ready-made widget styles, each a direct evaluation of its column.
#include "glasswidgetstyle.h"

namespace orvia {

namespace {
QColor white(double opacity) { return withOpacity(QColor(Qt::white), opacity); }
QColor black(double opacity) { return withOpacity(QColor(Qt::black), opacity); }
QColor scaled(const QColor& c, double factor) {
    QColor out = c;
    out.setAlphaF(float(clampedOpacity(c.alphaF() * factor)));
    return out;
}
}  // namespace

// Built once by the lambda on first call; every caller gets a reference to the same static
// instance.
const GlassWidgetStyle& GlassWidgetStyle::system() {
    static const GlassWidgetStyle style = [] {
        GlassWidgetStyle s;
        s.mount = GlassMount::None;
        // Placeholders in the light scheme's inks; `resolved` swaps in the
        // text colours of the item that draws.
        s.label = black(0.85);
        s.secondaryLabel = black(0.5);
        s.gridline = black(0.85 * 0.06);
        s.track = black(0.85 * 0.06);
        s.dimmedOpacity = 0.35;
        s.rowStripe = black(0.85 * 0.045);
        s.rowHover = black(0.85 * 0.05);
        s.selectionOpacity = 0.14;
        // Header fill and hairline are fully transparent, and `resolved` leaves both as they are.
        s.headerFill = QColor(0, 0, 0, 0);
        s.headerHairline = QColor(0, 0, 0, 0);
        s.badgeFillOpacity = 0.15;
        s.badgeHairlineOpacity = 0;
        s.dotGlowRadius = 0;
        // Marks the style for `resolved`, which swaps in real inks and clears this flag.
        s.adaptive = true;
        return s;
    }();
    return style;
}

GlassWidgetStyle GlassWidgetStyle::onGlass(const GlassContrast& contrast) {
    // Every contrast-dependent field is a base plus a slope times `b`. For example, the dark
    // secondary label goes from white 0.5 at b = 0 to 0.65 at b = 1, and the light label goes from
    // black 0.72 to 0.94.
    const double b = contrast.boost();
    GlassWidgetStyle s;
    s.mount = GlassMount::Glass;
    s.dimmedOpacity = 0.35;
    // Selection and dimming are set the same way in both schemes; only the inks differ by scheme.
    s.selectionOpacity = 0.16 + 0.1 * b;
    // A dark scheme gets white inks and a light one gets black inks, and the dark scheme's badges
    // and dot glow are a little stronger.
    if (contrast.isDark()) {
        s.label = white(0.85);
        s.secondaryLabel = white(0.5 + 0.15 * b);
        s.gridline = white(0.1 + 0.15 * b);
        s.track = white(0.08 + 0.1 * b);
        s.rowStripe = white(0.04 + 0.04 * b);
        s.rowHover = white(0.07 + 0.06 * b);
        s.headerFill = white(0.03);
        s.headerHairline = white(0.12 + 0.25 * b);
        s.badgeFillOpacity = 0.3 + 0.15 * b;
        s.badgeHairlineOpacity = 0.35 + 0.2 * b;
        s.dotGlowRadius = 4 + 3 * b;
    } else {
        s.label = black(0.72 + 0.22 * b);
        s.secondaryLabel = black(0.45 + 0.27 * b);
        s.gridline = black(0.1 + 0.12 * b);
        s.track = black(0.06 + 0.08 * b);
        s.rowStripe = black(0.035 + 0.04 * b);
        s.rowHover = black(0.06 + 0.05 * b);
        s.headerFill = black(0.03);
        s.headerHairline = black(0.12 + 0.2 * b);
        s.badgeFillOpacity = 0.22 + 0.12 * b;
        s.badgeHairlineOpacity = 0.3 + 0.2 * b;
        s.dotGlowRadius = 3 + 2 * b;
    }
    return s;
}

GlassWidgetStyle GlassWidgetStyle::onInset(const GlassContrast& contrast) {
    // `isDark` is never consulted here, so only the boost changes the result.
    const double b = contrast.boost();
    GlassWidgetStyle s;
    s.mount = GlassMount::Inset;
    s.label = white(0.72 + 0.28 * b);
    s.secondaryLabel = white(0.45 + 0.25 * b);
    s.gridline = white(0.1 + 0.1 * b);
    s.track = white(0.06 + 0.08 * b);
    s.dimmedOpacity = 0.35;
    s.rowStripe = white(0.04 + 0.04 * b);
    s.rowHover = white(0.08 + 0.06 * b);
    s.selectionOpacity = 0.2 + 0.1 * b;
    s.headerFill = white(0.04);
    s.headerHairline = white(0.14 + 0.2 * b);
    s.badgeFillOpacity = 0.32 + 0.16 * b;
    s.badgeHairlineOpacity = 0.4 + 0.2 * b;
    s.dotGlowRadius = 4 + 3 * b;
    return s;
}

GlassWidgetStyle GlassWidgetStyle::resolved(const QColor& primary, const QColor& secondary) const {
    // A style that is not adaptive comes back as an unchanged copy, including `onGlass` and
    // `onInset` results and an already resolved `system()`.
    if (!adaptive) return *this;
    GlassWidgetStyle s = *this;
    s.label = primary;
    s.secondaryLabel = secondary;
    // Derived colours keep `primary`'s RGB and scale its alpha. A primary at alpha 1.0 gives a
    // gridline and track at 0.06, a stripe at 0.045 and a hover at 0.05. Header colours and
    // opacities are not touched.
    s.gridline = scaled(primary, 0.06);
    s.track = scaled(primary, 0.06);
    s.rowStripe = scaled(primary, 0.045);
    s.rowHover = scaled(primary, 0.05);
    // Clearing the flag makes resolving one-shot: a second `resolved` call returns this result
    // unchanged.
    s.adaptive = false;
    return s;
}

bool operator==(const GlassWidgetStyle& a, const GlassWidgetStyle& b) {
    // Compares every one of the fifteen members, including `adaptive`. The doubles are compared
    // exactly, so styles built with different boosts are unequal.
    return a.mount == b.mount && a.label == b.label && a.secondaryLabel == b.secondaryLabel &&
           a.gridline == b.gridline && a.track == b.track && a.dimmedOpacity == b.dimmedOpacity &&
           a.rowStripe == b.rowStripe && a.rowHover == b.rowHover && a.selectionOpacity == b.selectionOpacity &&
           a.headerFill == b.headerFill && a.headerHairline == b.headerHairline &&
           a.badgeFillOpacity == b.badgeFillOpacity && a.badgeHairlineOpacity == b.badgeHairlineOpacity &&
           a.dotGlowRadius == b.dotGlowRadius && a.adaptive == b.adaptive;
}

}  // namespace orvia
