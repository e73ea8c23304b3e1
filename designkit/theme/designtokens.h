// Fixed design tokens (`DS`) and the live proportional scale (`ThemeScale`).
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include "motion.h"

namespace orvia {

// Fixed tokens: lengths in points, durations in seconds. They never change at
// run time; use them where a size must not reflow with the user's scale.
namespace ds {
inline constexpr double xs = 4;
inline constexpr double sm = 8;
inline constexpr double md = 12;
inline constexpr double lg = 16;
inline constexpr double xl = 20;
inline constexpr double xxl = 24;
inline constexpr double radius = 12;
inline constexpr double radiusSm = 8;
inline constexpr double radiusLg = 16;
inline constexpr double radiusXL = 26;
inline constexpr double minTouchTarget = 44;
inline constexpr double hairline = 1;
inline constexpr double durationFast = 0.12;
inline constexpr double durationStandard = 0.25;
inline constexpr double durationSlow = 0.45;
}  // namespace ds

// Snaps a scale value: below 8 (unsnapped) to quarter points, otherwise (and
// for NaN) to half points; exact halves go away from zero.
double snapToGrid(double value);

// The proportional scale: step n is base × ratio^(n/2), snapped. Two steps
// multiply the size by one ratio. Defaults: base 15, the golden ratio.
class ThemeScale {
    Q_GADGET
    QML_VALUE_TYPE(themeScale)
    Q_PROPERTY(double base MEMBER base FINAL)
    Q_PROPERTY(double ratio MEMBER ratio FINAL)
    Q_PROPERTY(double xs READ xs STORED false FINAL)
    Q_PROPERTY(double sm READ sm STORED false FINAL)
    Q_PROPERTY(double md READ md STORED false FINAL)
    Q_PROPERTY(double lg READ lg STORED false FINAL)
    Q_PROPERTY(double xl READ xl STORED false FINAL)
    Q_PROPERTY(double xxl READ xxl STORED false FINAL)

public:
    static constexpr double defaultBase = 15;
    static constexpr double defaultRatio = 1.618033988749895;

    double base = defaultBase;
    double ratio = defaultRatio;

    Q_INVOKABLE double step(double n) const;
    double xs() const;   // step −3
    double sm() const;   // step −2
    double md() const;   // step −1
    double lg() const;   // step 0
    double xl() const;   // step 1
    double xxl() const;  // step 2

    friend bool operator==(const ThemeScale& a, const ThemeScale& b) { return a.base == b.base && a.ratio == b.ratio; }
    friend bool operator!=(const ThemeScale& a, const ThemeScale& b) { return !(a == b); }
};

// The fixed tokens for QML: `DS.md`, `DS.radius`, `DS.durationFast` (seconds)
// and the motions for Behavior animations: durations in milliseconds with
// their ease curves.
class DesignTokens : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DS)
    QML_SINGLETON
    Q_PROPERTY(double xs READ xs CONSTANT FINAL)
    Q_PROPERTY(double sm READ sm CONSTANT FINAL)
    Q_PROPERTY(double md READ md CONSTANT FINAL)
    Q_PROPERTY(double lg READ lg CONSTANT FINAL)
    Q_PROPERTY(double xl READ xl CONSTANT FINAL)
    Q_PROPERTY(double xxl READ xxl CONSTANT FINAL)
    Q_PROPERTY(double radius READ radius CONSTANT FINAL)
    Q_PROPERTY(double radiusSm READ radiusSm CONSTANT FINAL)
    Q_PROPERTY(double radiusLg READ radiusLg CONSTANT FINAL)
    Q_PROPERTY(double radiusXL READ radiusXL CONSTANT FINAL)
    Q_PROPERTY(double minTouchTarget READ minTouchTarget CONSTANT FINAL)
    Q_PROPERTY(double hairline READ hairline CONSTANT FINAL)
    Q_PROPERTY(double durationFast READ durationFast CONSTANT FINAL)
    Q_PROPERTY(double durationStandard READ durationStandard CONSTANT FINAL)
    Q_PROPERTY(double durationSlow READ durationSlow CONSTANT FINAL)
    Q_PROPERTY(int animationFast READ animationFast CONSTANT FINAL)
    Q_PROPERTY(int animationStandard READ animationStandard CONSTANT FINAL)
    Q_PROPERTY(int animationSlow READ animationSlow CONSTANT FINAL)
    // Their curves, for `easing.type: Easing.Bezier; easing.bezierCurve: …`.
    Q_PROPERTY(QVariantList animationFastCurve READ animationFastCurve CONSTANT FINAL)
    Q_PROPERTY(QVariantList animationStandardCurve READ animationStandardCurve CONSTANT FINAL)
    Q_PROPERTY(QVariantList animationSlowCurve READ animationSlowCurve CONSTANT FINAL)

public:
    using QObject::QObject;
    double xs() const { return ds::xs; }
    double sm() const { return ds::sm; }
    double md() const { return ds::md; }
    double lg() const { return ds::lg; }
    double xl() const { return ds::xl; }
    double xxl() const { return ds::xxl; }
    double radius() const { return ds::radius; }
    double radiusSm() const { return ds::radiusSm; }
    double radiusLg() const { return ds::radiusLg; }
    double radiusXL() const { return ds::radiusXL; }
    double minTouchTarget() const { return ds::minTouchTarget; }
    double hairline() const { return ds::hairline; }
    double durationFast() const { return ds::durationFast; }
    double durationStandard() const { return ds::durationStandard; }
    double durationSlow() const { return ds::durationSlow; }
    // Durations in milliseconds; fast and standard ease out, slow eases in and out.
    int animationFast() const { return 120; }
    int animationStandard() const { return 250; }
    int animationSlow() const { return 450; }
    QVariantList animationFastCurve() const { return Motion::easeOut(); }
    QVariantList animationStandardCurve() const { return Motion::easeOut(); }
    QVariantList animationSlowCurve() const { return Motion::easeInOut(); }
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::ThemeScale)
