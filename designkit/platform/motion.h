// Motion curves for QML animations: springs given as (response, damping
// fraction) and the standard ease curves.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

// A spring moves a value from 0 to 1 like a unit mass on a spring of
// stiffness (2π / response)² with damping 4π·dampingFraction / response,
// starting at rest: the usual (response, damping fraction, blend duration)
// spring of desktop toolkits. A damping fraction
// under 1 overshoots and rings, 1 is critically damped, above 1 creeps.
//
// QML animations take a spring as a duration plus an Easing.BezierSpline:
//   NumberAnimation {
//       duration: Motion.springDuration(0.35, 0.8)
//       easing.type: Easing.BezierSpline
//       easing.bezierCurve: Motion.springCurve(0.35, 0.8)
//   }
// The spline passes through the exact curve at its knots with the exact
// slope, so it stays within a few thousandths of the spring everywhere.
// The blend duration only matters when one spring interrupts another, which
// QML animations do not do; it is accepted and ignored.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Control points for Easing.BezierSpline (cubic-bezier(x1,y1,x2,y2)).
    Q_PROPERTY(QVariantList easeIn READ easeIn CONSTANT FINAL)
    Q_PROPERTY(QVariantList easeOut READ easeOut CONSTANT FINAL)
    Q_PROPERTY(QVariantList easeInOut READ easeInOut CONSTANT FINAL)
    Q_PROPERTY(QVariantList linear READ linear CONSTANT FINAL)

public:
    using QObject::QObject;

    // The spring's position at `seconds` (0 at the start, 1 at rest).
    static double springValue(double response, double dampingFraction, double seconds);
    // Its slope (position per second) at `seconds`.
    static double springVelocity(double response, double dampingFraction, double seconds);
    // Seconds until the spring stays within 0.001 of rest; at most 10.
    static double settlingSeconds(double response, double dampingFraction);

    Q_INVOKABLE static int springDuration(double response, double dampingFraction, double blendDuration = 0);
    Q_INVOKABLE static QVariantList springCurve(double response, double dampingFraction, double blendDuration = 0);

    // The cubic-bezier ease with control points (x1, y1) and (x2, y2).
    Q_INVOKABLE static QVariantList bezier(double x1, double y1, double x2, double y2);
    static QVariantList easeIn() { return bezier(0.42, 0, 1, 1); }
    static QVariantList easeOut() { return bezier(0, 0, 0.58, 1); }
    static QVariantList easeInOut() { return bezier(0.42, 0, 0.58, 1); }
    static QVariantList linear() { return bezier(0, 0, 1, 1); }
};

}  // namespace orvia
