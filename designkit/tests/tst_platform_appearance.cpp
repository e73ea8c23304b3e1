// The effective colour scheme follows the app's choice, then the portal,
// then the palette; the accessibility switches start off.
#include "appearance.h"

#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

using orvia::Appearance;

// Each slot uses the one shared Appearance::instance(), so state set by one test carries into the
// next unless init() or the test itself puts it back.
class AppearanceTest : public QObject {
    Q_OBJECT

    static void setWindowColour(const QColor& c) {
        QPalette p = QGuiApplication::palette();
        p.setColor(QPalette::Window, c);
        QGuiApplication::setPalette(p);
        // Runs the event loop once, so anything that reacts to the palette change through queued
        // events has run before the caller reads the scheme.
        QCoreApplication::processEvents();
    }

private slots:
    // Runs before every test. It clears the app's choice and the portal value and sets a white
    // window, so every test starts from a light system scheme with nothing overriding it.
    void init() {
        Appearance& a = Appearance::instance();
        a.setPreferredScheme(QString());
        a.setPortalScheme(Appearance::PortalNoPreference);
        setWindowColour(Qt::white);
    }

    void schemeOrder_data() {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<int>("portal");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QString>("expected");
        // With an empty choice and portal 0, the palette decides: a white window reads as light
        // and the near-black 0x20,0x20,0x24 as dark.
        QTest::newRow("light palette") << "" << 0 << QColor(Qt::white) << "light";
        QTest::newRow("dark palette") << "" << 0 << QColor(0x20, 0x20, 0x24) << "dark";
        // Portal 1 yields dark and portal 2 yields light even against the opposite palette, so the
        // portal value is consulted before the window colour.
        QTest::newRow("portal dark beats palette") << "" << 1 << QColor(Qt::white) << "dark";
        QTest::newRow("portal light beats palette") << "" << 2 << QColor(Qt::black) << "light";
        QTest::newRow("app beats portal") << "light" << 1 << QColor(Qt::black) << "light";
        QTest::newRow("app dark") << "dark" << 2 << QColor(Qt::white) << "dark";
        // An unrecognised app choice such as sepia is ignored, so portal 1 still decides and gives
        // dark over a white window.
        QTest::newRow("unknown choice follows system") << "sepia" << 1 << QColor(Qt::white) << "dark";
        // A portal value outside the known ones acts like no preference, so the black window
        // decides and the result is dark.
        QTest::newRow("unknown portal value") << "" << 7 << QColor(Qt::black) << "dark";
    }

    void schemeOrder() {
        QFETCH(QString, preferred);
        QFETCH(int, portal);
        QFETCH(QColor, window);
        QFETCH(QString, expected);
        Appearance& a = Appearance::instance();
        // The palette, portal and choice are all set before the scheme is read, so each row checks
        // only the final precedence and not the signals along the way.
        setWindowColour(window);
        a.setPortalScheme(portal);
        a.setPreferredScheme(preferred);
        QCOMPARE(a.colorScheme(), expected);
        // isDark() must agree with the string in every row, so the two cannot drift apart.
        QCOMPARE(a.isDark(), expected == QLatin1String("dark"));
    }

    void paletteChangeIsSeen() {
        Appearance& a = Appearance::instance();
        // The spy starts after init(), so its count covers only the steps below. The scheme starts
        // light because init() set a white window.
        QSignalSpy spy(&a, &Appearance::colorSchemeChanged);
        QCOMPARE(a.colorScheme(), QStringLiteral("light"));
        // With a black window, no choice and no portal preference, the effective scheme turns dark
        // and colorSchemeChanged fires once.
        setWindowColour(Qt::black);
        QCOMPARE(a.colorScheme(), QStringLiteral("dark"));
        QCOMPARE(spy.count(), 1);
        a.setPreferredScheme(QStringLiteral("dark"));  // already dark: no signal
        QCOMPARE(spy.count(), 1);
    }

    void systemSchemeSignalsExactlyWhenItChanges() {
        // Under the app's own choice the effective scheme stays put, but the
        // system scheme shown beside it must still follow, and only move
        // when it really changes.
        Appearance& a = Appearance::instance();
        // With the app's choice fixed to dark, the effective scheme cannot move until the choice
        // is cleared at the end.
        a.setPreferredScheme(QStringLiteral("dark"));
        QSignalSpy spy(&a, &Appearance::colorSchemeChanged);
        setWindowColour(Qt::black);
        QCOMPARE(a.systemScheme(), QStringLiteral("dark"));
        // The signal fires although colorScheme() stayed dark, because systemScheme() went from
        // light to dark; the one signal covers both values.
        QCOMPARE(spy.count(), 1);
        a.setPortalScheme(Appearance::PortalPreferDark);  // still dark
        // The portal prefers dark while the palette already gave dark, so the system scheme is
        // unchanged and no signal fires.
        QCOMPARE(spy.count(), 1);
        a.setPortalScheme(Appearance::PortalPreferLight);
        QCOMPARE(a.systemScheme(), QStringLiteral("light"));
        QCOMPARE(a.colorScheme(), QStringLiteral("dark"));
        // Portal light now outranks the black palette and moves the system scheme to light, while
        // the effective scheme stays dark; that is one more signal.
        QCOMPARE(spy.count(), 2);
        a.setPreferredScheme(QString());
        QCOMPARE(a.colorScheme(), QStringLiteral("light"));
        // Clearing the choice lets the effective scheme fall to the system's light, which is the
        // third signal.
        QCOMPARE(spy.count(), 3);
    }

    void switchesStartOffAndSignal() {
        Appearance& a = Appearance::instance();
        // These are checked before anything sets them. init() does not reset these switches, so
        // this relies on no earlier test leaving one on.
        QVERIFY(!a.reduceMotion());
        QVERIFY(!a.reduceTransparency());
        QVERIFY(!a.increasedContrast());
        QSignalSpy motion(&a, &Appearance::reduceMotionChanged);
        QSignalSpy transparency(&a, &Appearance::reduceTransparencyChanged);
        QSignalSpy contrast(&a, &Appearance::increasedContrastChanged);
        a.setReduceMotion(true);
        // A repeated set to the same value must not signal: two calls here produce only one
        // counted signal below.
        a.setReduceMotion(true);
        a.setReduceTransparency(true);
        a.setIncreasedContrast(true);
        // Turning contrast on and then off signals twice, once for each real change.
        a.setIncreasedContrast(false);
        QCOMPARE(motion.count(), 1);
        QCOMPARE(transparency.count(), 1);
        QCOMPARE(contrast.count(), 2);
        // Turns the switches back off, since the singleton outlives this test and init() leaves
        // them alone.
        a.setReduceMotion(false);
        a.setReduceTransparency(false);
    }

    void portalReplies_data() {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << QVariant(1u) << 1;
        QTest::newRow("one variant") << QVariant::fromValue(QDBusVariant(2u)) << 2;
        // Replies may come wrapped in one or two QDBusVariant layers, and every layer is unwrapped
        // to reach the number inside.
        QTest::newRow("two variants") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u)))) << 1;
        // A string reply yields 0 rather than being read as the word it holds.
        QTest::newRow("text") << QVariant::fromValue(QDBusVariant(QStringLiteral("dark"))) << 0;
    }

    void portalReplies() {
        QFETCH(QVariant, reply);
        QFETCH(int, expected);
        QCOMPARE(Appearance::portalSchemeFromReply(reply), expected);
    }
};

int main(int argc, char* argv[]) {
    // A QGuiApplication must exist for QGuiApplication::palette() and setPalette() to work.
    QGuiApplication app(argc, argv);
    AppearanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_appearance.moc"
