// Spring curves against known points, and the QML spline that carries them.
#include "motion.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QPointF>
#include <QTest>

using orvia::Motion;

class MotionTest : public QObject {
    Q_OBJECT

private slots:
    void knownPoints_data() {
        QTest::addColumn<double>("response");
        QTest::addColumn<double>("damping");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("expected");
        // Values of the damped oscillator worked out independently.
        QTest::newRow("start") << 0.5 << 1.0 << 0.0 << 0.0;
        // With response 1 and damping 1, the curve is 1 - e^{-2πt}(1 + 2πt). At 0.5 s that is 1 -
        // e^{-π}(1 + π), about 0.821026.
        QTest::newRow("critical") << 1.0 << 1.0 << 0.5 << 0.821026;
        QTest::newRow("under, rising") << 1.0 << 0.5 << 0.25 << 0.647328;
        // Damping 0.5 overshoots: 1.1407 at 0.5 s lies above the target of 1.
        QTest::newRow("under, overshoot") << 1.0 << 0.5 << 0.5 << 1.140700;
        QTest::newRow("default-like") << 0.55 << 0.825 << 0.2 << 0.745052;
        QTest::newRow("snappy") << 0.3 << 0.7 << 0.1 << 0.757061;
        // Damping 2 is overdamped and rises more slowly than critical damping: 0.5357 against
        // 0.8210 at the same 0.5 s.
        QTest::newRow("over") << 1.0 << 2.0 << 0.5 << 0.535728;
    }

    void knownPoints() {
        QFETCH(double, response);
        QFETCH(double, damping);
        QFETCH(double, seconds);
        QFETCH(double, expected);
        // The value must match within 1e-5, and the message reports the computed value when it
        // does not.
        QVERIFY2(qAbs(Motion::springValue(response, damping, seconds) - expected) < 1e-5,
                 qPrintable(QString::number(Motion::springValue(response, damping, seconds))));
    }

    void velocityMatchesTheCurve() {
        // One underdamped, one critical and one overdamped case, so the velocity is compared with
        // the curve in each regime.
        for (double damping : {0.3, 1.0, 1.8}) {
            const double h = 1e-6;
            const double t = 0.17;
            // A central difference with h = 1e-6 approximates the derivative at t = 0.17. The
            // analytic velocity must agree with it within 1e-4.
            const double numeric =
                (Motion::springValue(0.5, damping, t + h) - Motion::springValue(0.5, damping, t - h)) / (2 * h);
            QVERIFY(qAbs(numeric - Motion::springVelocity(0.5, damping, t)) < 1e-4);
        }
    }

    void settling() {
        // Critically damped with response 1: 1 - e^{-2πt}(1 + 2πt) < 0.001
        // from about 1.47 s.
        QVERIFY(qAbs(Motion::settlingSeconds(1.0, 1.0) - 1.466) < 0.01);
        // Less damping rings longer; a shorter response settles sooner.
        QVERIFY(Motion::settlingSeconds(1.0, 0.3) > Motion::settlingSeconds(1.0, 0.8));
        QVERIFY(Motion::settlingSeconds(0.3, 0.8) < Motion::settlingSeconds(1.0, 0.8));
        QCOMPARE(Motion::springDuration(1.0, 0.0), 10000);  // never settles: capped
        // At the settling time, the curve must be within 0.001 of its target.
        const double end = Motion::settlingSeconds(0.55, 0.825);
        QVERIFY(qAbs(Motion::springValue(0.55, 0.825, end) - 1.0) < 0.001);
    }

    void splineFollowsTheSpring_data() {
        QTest::addColumn<double>("response");
        QTest::addColumn<double>("damping");
        QTest::newRow("bouncy") << 0.5 << 0.5;
        QTest::newRow("smooth") << 0.35 << 0.85;
        QTest::newRow("critical") << 0.55 << 1.0;
        QTest::newRow("over") << 0.4 << 1.5;
    }

    void splineFollowsTheSpring() {
        QFETCH(double, response);
        QFETCH(double, damping);
        const QVariantList points = Motion::springCurve(response, damping);
        // The points come as flat groups of six numbers for each cubic segment: two control points
        // and an end point, in the order addCubicBezierSegment takes them.
        QCOMPARE(points.size() % 6, 0);
        QVERIFY(points.size() / 6 <= 10);  // more crashes Qt 6.4's spline easing
        QEasingCurve curve(QEasingCurve::BezierSpline);
        for (qsizetype i = 0; i < points.size(); i += 6) {
            curve.addCubicBezierSegment(QPointF(points[i].toDouble(), points[i + 1].toDouble()),
                                        QPointF(points[i + 2].toDouble(), points[i + 3].toDouble()),
                                        QPointF(points[i + 4].toDouble(), points[i + 5].toDouble()));
        }
        // springDuration is in milliseconds. Dividing by 1000 maps spline progress from 0 to 1
        // onto the spring's seconds.
        const double total = Motion::springDuration(response, damping) / 1000.0;
        double worst = 0;
        // Samples 201 evenly spaced progress values from 0 to 1 inclusive and keeps the largest
        // gap between spline and spring.
        for (int i = 0; i <= 200; ++i) {
            const double p = i / 200.0;
            worst = qMax(worst, qAbs(curve.valueForProgress(p) - Motion::springValue(response, damping, p * total)));
        }
        QVERIFY2(worst < 0.01, qPrintable(QString::number(worst)));
        // The spline must end exactly at 1, even though the spring only comes within 0.001 of it
        // at its settling time.
        QCOMPARE(curve.valueForProgress(1.0), 1.0);
    }

    void eases() {
        // Each fixed ease is a single segment in the same six-number form, ending at (1, 1).
        QCOMPARE(Motion::easeInOut(), (QVariantList{0.42, 0.0, 0.58, 1.0, 1.0, 1.0}));
        QCOMPARE(Motion::easeIn(), (QVariantList{0.42, 0.0, 1.0, 1.0, 1.0, 1.0}));
        QCOMPARE(Motion::easeOut(), (QVariantList{0.0, 0.0, 0.58, 1.0, 1.0, 1.0}));
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    MotionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_motion.moc"
