// The screensaver scenes as pure functions: names, the level clamp, the
// attractor's drawn squares, the Lissajous morph and trail, and the knot's
// wireframe, including a canvas with no area.
#include "screensavers.h"

#include <QtTest>

#include <cmath>

using namespace orvia;
using namespace orvia::screensaver;

class ScreensaverTest : public QObject {
    Q_OBJECT

private slots:
    // Only the exact display text maps to a scene. Case, emptiness and a trailing space all give
    // no scene, which is written as -1.
    void rawValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scene");  // -1: none
        QTest::newRow("knot") << QStringLiteral("Torus Knot") << int(OrviaScreensaver::Knot);
        QTest::newRow("attractor") << QStringLiteral("Attractor") << int(OrviaScreensaver::Attractor);
        QTest::newRow("lissajous") << QStringLiteral("Lissajous") << int(OrviaScreensaver::Lissajous);
        QTest::newRow("lower case") << QStringLiteral("torus knot") << -1;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("trailing space") << QStringLiteral("Attractor ") << -1;
    }
    void rawValues() {
        QFETCH(QString, text);
        QFETCH(int, scene);
        const auto found = fromRawValue(text);
        QCOMPARE(found ? int(*found) : -1, scene);
        // rawValue must give back exactly the text that was parsed.
        if (found) QCOMPARE(rawValue(*found), text);
    }

    void allCasesInOrder() {
        QCOMPARE(allCases(), (QList<OrviaScreensaver>{OrviaScreensaver::Knot, OrviaScreensaver::Attractor,
                                                      OrviaScreensaver::Lissajous}));
    }

    // Levels are clamped to the range 0 to 1, and NaN counts as 0.
    void levelClamp_data() {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("drawn");
        QTest::newRow("above one") << 1.5 << 1.0;
        QTest::newRow("negative") << -0.2 << 0.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("inside") << 0.42 << 0.42;
        QTest::newRow("not a number") << std::nan("") << 0.0;
    }
    void levelClamp() {
        QFETCH(double, level);
        QFETCH(double, drawn);
        QCOMPARE(clampedLevel(level), drawn);
    }

    // The first 61 iterates are never drawn, so the number of squares is the point count minus 61,
    // and never below zero. For example, 5000 points give 4939 squares, 62 points give 1, and 61
    // or fewer give 0.
    void attractorSquares_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("squares");
        QTest::newRow("default") << 5000 << 4939;
        QTest::newRow("61 draws nothing") << 61 << 0;
        QTest::newRow("62 draws one") << 62 << 1;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -5 << 0;
    }
    void attractorSquares() {
        QFETCH(int, points);
        QFETCH(int, squares);
        const CliffordFrame frame = cliffordFrame(QSizeF(400, 300), 1234.5, 0.4, points);
        QCOMPARE(frame.squares, squares);
        // Each square adds five path elements.
        QCOMPARE(frame.path.elementCount(), squares * 5);
    }

    void attractorFirstSquare() {
        // At t = 0 the parameters are a = −1.7, b = 1.8 + 0.1·sin 1.7,
        // c = −1.9 + 0.14, d = −0.4 + 0.12·cos 0.4; the 62nd iterate is the first drawn.
        const double a = -1.7, b = 1.8 + 0.1 * std::sin(1.7), c = -1.9 + 0.14, d = -0.4 + 0.12 * std::cos(0.4);
        // The map starts from (0.1, 0). Both new coordinates are computed from the old pair, which
        // is why nx is held until y is updated.
        double x = 0.1, y = 0;
        for (int i = 0; i < 62; ++i) {
            const double nx = std::sin(a * y) + c * std::cos(a * x);
            y = std::sin(b * x) + d * std::cos(b * y);
            x = nx;
        }
        // On a 520 by 260 canvas the centre is (260, 130). The only square drawn must sit at the
        // centre plus 50 times the 62nd iterate, with a side of 1.2.
        const CliffordFrame frame = cliffordFrame(QSizeF(520, 260), 0, 0.7, 62);
        const QRectF square = frame.path.boundingRect();
        QCOMPARE(square.topLeft(), QPointF(260 + 50 * x, 130 + 50 * y));
        QCOMPARE(square.size(), QSizeF(1.2, 1.2));
    }

    // From the rows, the period is 8 s at level 0 and 4 s at level 1. With s as time divided by
    // the period, t = 4 at level 0 gives s = 0.5 and t = 32 gives s = 4. At s = 5 (40 s, or 20 s
    // at level 1) the first pair (3, 2) returns.
    void lissajousMorph_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("start") << 0.0 << 0.0 << 3.0 << 2.0;
        QTest::newRow("half way, level 0 (8 s periods)") << 4.0 << 0.0 << 4.0 << 3.0;
        QTest::newRow("s exactly 4, level 0") << 32.0 << 0.0 << 4.0 << 3.0;
        QTest::newRow("s exactly 4, level 1 (4 s periods)") << 16.0 << 1.0 << 4.0 << 3.0;
        QTest::newRow("whole cycle, level 0") << 40.0 << 0.0 << 3.0 << 2.0;
        QTest::newRow("whole cycle, level 1") << 20.0 << 1.0 << 3.0 << 2.0;
        QTest::newRow("third pair") << 16.0 << 0.0 << 2.0 << 1.0;
        // A level of 2 would leave no period; it counts as 1.
        QTest::newRow("level 2 as 1") << 16.0 << 2.0 << 4.0 << 3.0;
        // A negative level counts as 0, so the period is 8 s and t = 32 gives s = 4, the same as
        // the level-0 row above.
        QTest::newRow("negative level as 0") << 32.0 << -3.0 << 4.0 << 3.0;
    }
    void lissajousMorph() {
        QFETCH(double, time);
        QFETCH(double, level);
        QFETCH(double, a);
        QFETCH(double, b);
        const LissajousFrequencies f = lissajousFrequencies(time, level);
        QCOMPARE(f.a, a);
        QCOMPARE(f.b, b);
    }

    // At 39.9 s and level 0, s is 4.9875, just short of the cycle's end. The pair is therefore
    // within 0.01 of (3, 2) but not checked for equality.
    void lissajousBlendsBackToTheFirstPair() {
        // Late in the last period the pair is near (3, 2) again.
        const LissajousFrequencies f = lissajousFrequencies(39.9, 0);
        QVERIFY(std::abs(f.a - 3) < 0.01);
        QVERIFY(std::abs(f.b - 2) < 0.01);
    }

    void lissajousTrail() {
        const auto paths = lissajousPaths(QSizeF(300, 200), 1000.25, 0.3);
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(paths[k].elementCount(), 91);
            // Each of the six segments has 91 elements and starts where the one before it ends, so
            // together they draw one unbroken trail.
            if (k < 5) QCOMPARE(paths[k].currentPosition(), paths[k + 1].elementAt(0).operator QPointF());
        }
        // Opacity rises by 0.125 per segment, from 0.275 at index 0 to 0.9 at index 5.
        const double opacities[6] = {0.275, 0.4, 0.525, 0.65, 0.775, 0.9};
        for (int k = 0; k < 6; ++k) QVERIFY(qFuzzyCompare(lissajousOpacity(k), opacities[k]));
        // The figure stays within R = m·(0.36 + 0.06·level) of the centre.
        const double r = 200 * (0.36 + 0.06 * 0.3);
        for (const QPainterPath& path : paths)
            QVERIFY(QRectF(150 - r - 1e-9, 100 - r - 1e-9, 2 * r + 2e-9, 2 * r + 2e-9).contains(path.boundingRect()));
    }

    void knotWireframe() {
        const QPainterPath path = torusKnotPath(QSizeF(600, 300), 777.0, 0.2, 2, 3);
        // 12 lines of 129 points and 16 rings of 13 points.
        QCOMPARE(path.elementCount(), 12 * 129 + 16 * 13);
        int moves = 0;
        for (int i = 0; i < path.elementCount(); ++i) moves += path.elementAt(i).isMoveTo();
        QCOMPARE(moves, 28);
        // Each line and ring closes on its first point.
        QCOMPARE(path.elementAt(128).operator QPointF(), path.elementAt(0).operator QPointF());
        QVERIFY(QRectF(0, 0, 600, 300).intersects(path.boundingRect()));
    }

    void knotFirstPointAndTurn() {
        // At t = 0 nothing is turned and f = 1 for ring point 0 of sample 0:
        // K(0) = (10.5, 0, 0), N = (Ty/g, −Tx/g, 0), so the point is
        // K + 1.375·N and lands at the centre plus s = m/30 times it.
        const double r = 8 + 2.5 * std::cos(3 * 0.01);
        const double tx = r * std::cos(2 * 0.01) - 10.5, ty = r * std::sin(2 * 0.01);
        const double g = std::sqrt(tx * tx + ty * ty);
        // A 300 by 300 canvas has its centre at (150, 150), and s = 300 / 30 = 10.
        const QPointF expected(150 + 10 * (10.5 + 1.375 * ty / g), 150 + 10 * (-1.375 * tx / g));
        const QPainterPath still = torusKnotPath(QSizeF(300, 300), 0, 0, 2, 3);
        QCOMPARE(still.elementAt(0).operator QPointF(), expected);
        // At level 0 it still turns.
        const QPainterPath turned = torusKnotPath(QSizeF(300, 300), 1, 0, 2, 3);
        // Time alone turns the knot, even at level 0.
        QVERIFY(turned.elementAt(0).operator QPointF() != expected);
    }

    // On a canvas with no area, every scene collapses onto the centre. The knot and the trail
    // shrink to a point there. The attractor's squares all land on the centre, so they bound a
    // single 1.2 square.
    void noAreaDrawsAtOnePoint() {
        for (const QSizeF size : {QSizeF(0, 200), QSizeF(200, 0), QSizeF(0, 0)}) {
            const QRectF knot = torusKnotPath(size, 10, 0.5, 2, 3).boundingRect();
            QCOMPARE(knot.size(), QSizeF(0, 0));
            QCOMPARE(knot.center(), QPointF(size.width() / 2, size.height() / 2));
            const auto trail = lissajousPaths(size, 10, 0.5);
            QCOMPARE(trail[0].boundingRect().size(), QSizeF(0, 0));
            const CliffordFrame frame = cliffordFrame(size, 10, 0.5, 100);
            QCOMPARE(frame.path.boundingRect(), QRectF(size.width() / 2, size.height() / 2, 1.2, 1.2));
        }
    }
};

QTEST_GUILESS_MAIN(ScreensaverTest)
#include "tst_screensavers.moc"
