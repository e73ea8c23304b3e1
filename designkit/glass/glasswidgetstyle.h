// `GlassWidgetStyle`: how kit widgets dress for the ground they sit on (an
// opaque panel, glass, a well recessed into glass), and `GlassMount`.
#pragma once

#include "glasscontrast.h"

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace GlassMounts {
Q_NAMESPACE
QML_NAMED_ELEMENT(GlassMount)
enum class GlassMount { None, Glass, Inset };
Q_ENUM_NS(GlassMount)
}  // namespace GlassMounts
using GlassMounts::GlassMount;

// Fourteen fields in the order widgets know them. The opaque-panel style
// (`system`) speaks in the platform's primary and secondary text colours,
// which depend on the scheme of the item that draws: it is `adaptive`, and
// `resolved(primary, secondary)` gives its colours at an item (QML:
// `Glass.resolve(style, ForegroundStyle.primary, ForegroundStyle.secondary)`).
class GlassWidgetStyle {
    Q_GADGET
    QML_VALUE_TYPE(glassWidgetStyle)
    Q_PROPERTY(orvia::GlassMounts::GlassMount mount MEMBER mount FINAL)
    Q_PROPERTY(QColor label MEMBER label FINAL)
    Q_PROPERTY(QColor secondaryLabel MEMBER secondaryLabel FINAL)
    Q_PROPERTY(QColor gridline MEMBER gridline FINAL)
    Q_PROPERTY(QColor track MEMBER track FINAL)
    Q_PROPERTY(double dimmedOpacity MEMBER dimmedOpacity FINAL)
    Q_PROPERTY(QColor rowStripe MEMBER rowStripe FINAL)
    Q_PROPERTY(QColor rowHover MEMBER rowHover FINAL)
    Q_PROPERTY(double selectionOpacity MEMBER selectionOpacity FINAL)
    Q_PROPERTY(QColor headerFill MEMBER headerFill FINAL)
    Q_PROPERTY(QColor headerHairline MEMBER headerHairline FINAL)
    Q_PROPERTY(double badgeFillOpacity MEMBER badgeFillOpacity FINAL)
    Q_PROPERTY(double badgeHairlineOpacity MEMBER badgeHairlineOpacity FINAL)
    Q_PROPERTY(double dotGlowRadius MEMBER dotGlowRadius FINAL)
    Q_PROPERTY(bool adaptive MEMBER adaptive FINAL)
    // No mount: the style draws on an opaque panel of its own. A plain flag
    // for bindings (compiled QML could not compare the enum read off this
    // value with the registered one).
    Q_PROPERTY(bool unmounted READ unmounted FINAL)

public:
    GlassMount mount = GlassMount::None;
    QColor label, secondaryLabel, gridline, track;
    double dimmedOpacity = 0.35;
    QColor rowStripe, rowHover;
    double selectionOpacity = 0.14;
    QColor headerFill, headerHairline;
    double badgeFillOpacity = 0.15;
    double badgeHairlineOpacity = 0;
    double dotGlowRadius = 0;
    // True for the opaque-panel style until resolved at an item.
    bool adaptive = false;

    bool unmounted() const { return mount == GlassMount::None; }

    // Opaque panels: the platform's text colours (adaptive), no badge outline,
    // no dot glow.
    static const GlassWidgetStyle& system();
    static GlassWidgetStyle onGlass(const GlassContrast& contrast);
    // The same in both schemes: white inks on a dark well.
    static GlassWidgetStyle onInset(const GlassContrast& contrast);

    // This style with the adaptive colours taken from `primary` and
    // `secondary`; a style that is not adaptive is returned unchanged.
    GlassWidgetStyle resolved(const QColor& primary, const QColor& secondary) const;

    friend bool operator==(const GlassWidgetStyle& a, const GlassWidgetStyle& b);
    friend bool operator!=(const GlassWidgetStyle& a, const GlassWidgetStyle& b) { return !(a == b); }
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::GlassWidgetStyle)
