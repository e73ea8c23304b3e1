// The scroll reader's decisions over offset sequences, and the banner host's
// slot against the stepped kit clock: removal after the duration, newer
// banners superseding, the same banner again, actions, odd durations.
#include "bannerhost.h"
#include "kitclock.h"
#include "scrolldirection.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace orvia;

namespace {

// The directions a meter reports over `offsets` ("d" down, "u" up).
QString reports(const QList<double>& offsets, double threshold = 2) {
    // A fresh meter per call, so every sequence is measured from a start of 0.
    ScrollDirectionMeter meter;
    meter.setThreshold(threshold);
    QString out;
    // out is captured by reference. The meter is destroyed before reports returns, so the
    // connection never outlives out.
    QObject::connect(&meter, &ScrollDirectionMeter::change,
                     [&](GlassScrollDirection d) { out += d == GlassScrollDirection::Down ? u'd' : u'u'; });
    for (const double y : offsets) meter.measure(y);
    return out;
}

// The duration is passed as a QVariant so tests can give no value, text or a number. The default
// of 2.6 s is the wait the timing tests count against.
std::unique_ptr<GlassBannerData> banner(const QVariant& duration = 2.6) {
    auto data = std::make_unique<GlassBannerData>();
    data->setProperty("title", QStringLiteral("Route updated"));
    data->setProperty("duration", duration);
    return data;
}

}  // namespace

// Timing is driven only through KitClock::advance, so every removal is checked at exact moments
// around its due time.
class MobileTiming : public QObject {
    Q_OBJECT

private slots:
    // The clock is a single shared instance, stepped once before all slots. It then moves only
    // when a test advances it.
    void initTestCase() { KitClock::instance().setStepped(true); }

    // Each offset is compared with the previous valid one, not with where a scroll began. A change
    // is reported when the gap is strictly above the threshold: falling offsets report down,
    // rising ones up. In the first row, 0 → -1.5 → -3 stays within 2 at each step, and only -3 →
    // -6 reports.
    void scrollReader_data() {
        QTest::addColumn<QList<double>>("offsets");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 -1.5 -3 -6: down once") << QList<double>{-1.5, -3, -6} << 2.0 << QStringLiteral("d");
        QTest::newRow("exactly -2 from 0") << QList<double>{-2} << 2.0 << QString();
        QTest::newRow("exactly +2 from 0") << QList<double>{2} << 2.0 << QString();
        QTest::newRow("-2.01 from 0") << QList<double>{-2.01} << 2.0 << QStringLiteral("d");
        QTest::newRow("+2.01 from 0") << QList<double>{2.01} << 2.0 << QStringLiteral("u");
        QTest::newRow("first offset +20 (an inset)") << QList<double>{20} << 2.0 << QStringLiteral("u");
        QTest::newRow("pulled past the start 0 to 5") << QList<double>{5} << 2.0 << QStringLiteral("u");
        QTest::newRow("steps of 4 repeat") << QList<double>{-4, -8, -12, -16} << 2.0 << QStringLiteral("dddd");
        // Steps of 1.9 stay under the threshold every time. The distance never accumulates.
        QTest::newRow("slow steps never report") << QList<double>{-1.9, -3.8, -5.7, -7.6} << 2.0 << QString();
        QTest::newRow("down then back up") << QList<double>{-10, -20, -15, -9} << 2.0 << QStringLiteral("dduu");
        QTest::newRow("resting at 0 reports nothing") << QList<double>{0, 0, 0} << 2.0 << QString();
        QTest::newRow("a larger threshold") << QList<double>{-4, -8} << 5.0 << QString();
        // NaN is skipped without becoming the reference, so -3 is measured from 0.
        QTest::newRow("not a number is skipped")
            << QList<double>{std::numeric_limits<double>::quiet_NaN(), -3} << 2.0 << QStringLiteral("d");
    }
    void scrollReader() {
        QFETCH(QList<double>, offsets);
        QFETCH(double, threshold);
        QFETCH(QString, expected);
        QCOMPARE(reports(offsets, threshold), expected);
    }

    // leaves says a dismissal delay exists, and after gives its seconds. Zero and negative
    // durations give 0. No value, null, infinity, NaN, text, or 3.0e6 s mean the banner stays. In
    // milliseconds, 3.0e6 s and 2.0e6 s are 3.0e9 and 2.0e9, either side of a 32-bit int's
    // 2147483647.
    void dismissDelay_data() {
        QTest::addColumn<QVariant>("duration");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<double>("after");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("2.6 s") << QVariant(2.6) << true << 2.6;
        QTest::newRow("none") << QVariant() << false << 0.0;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << false << 0.0;
        QTest::newRow("0 at once") << QVariant(0.0) << true << 0.0;
        QTest::newRow("negative at once") << QVariant(-3.0) << true << 0.0;
        QTest::newRow("infinite stays") << QVariant(inf) << false << 0.0;
        QTest::newRow("not a number stays") << QVariant(std::numeric_limits<double>::quiet_NaN()) << false << 0.0;
        QTest::newRow("past a timer's range stays") << QVariant(3.0e6) << false << 0.0;
        QTest::newRow("just within range") << QVariant(2.0e6) << true << 2.0e6;
        QTest::newRow("text is not a duration") << QVariant(QStringLiteral("soon")) << false << 0.0;
    }
    void dismissDelay() {
        QFETCH(QVariant, duration);
        QFETCH(bool, leaves);
        QFETCH(double, after);
        const auto delay = mobile::bannerDismissDelay(duration);
        QCOMPARE(delay.has_value(), leaves);
        if (leaves) QCOMPARE(*delay, after);
    }

    // At 2.59 s the banner is still there. At 2.61 s it is past its 2.6 s duration and the host
    // has cleared it.
    void bannerLeavesAfterItsDuration() {
        GlassBannerSchedule host;
        auto first = banner();
        QSignalSpy cleared(&host, &GlassBannerSchedule::bannerChanged);
        host.setBanner(first.get());
        QCOMPARE(host.shown().value(QStringLiteral("title")).toString(), QStringLiteral("Route updated"));
        QVERIFY(host.isPending());
        KitClock::instance().advance(2.59);
        QCOMPARE(host.banner(), first.get());
        KitClock::instance().advance(0.02);
        QCOMPARE(host.banner(), nullptr);
        QVERIFY(host.shown().isEmpty());
        QVERIFY(!host.isPending());
        QCOMPARE(cleared.count(), 2);  // assigned, then cleared by the host
    }

    // The first banner is set at 0 and the second at 1.0, so the second is due at 3.6.
    void newerBannerSupersedesAndKeepsItsOwnTime() {
        GlassBannerSchedule host;
        auto first = banner();
        auto second = banner();
        host.setBanner(first.get());
        KitClock::instance().advance(1.0);
        host.setBanner(second.get());
        QCOMPARE(host.shown().value(QStringLiteral("id")).toString(), second->id());
        // 1.6 s after the second: the first banner's wait was cancelled.
        KitClock::instance().advance(1.65);
        QCOMPARE(host.banner(), second.get());
        // At 3.55 the second banner is still shown; at 3.65 it is gone.
        KitClock::instance().advance(0.9);
        QCOMPARE(host.banner(), second.get());
        KitClock::instance().advance(0.1);
        QCOMPARE(host.banner(), nullptr);
    }

    // Setting the same banner again at 2.0 does not restart its wait. It is gone by 2.7, whereas a
    // restart would keep it until 4.6.
    void sameBannerAgainNeitherRestartsNorRedraws() {
        GlassBannerSchedule host;
        auto first = banner();
        host.setBanner(first.get());
        QSignalSpy shown(&host, &GlassBannerSchedule::shownChanged);
        KitClock::instance().advance(2.0);
        host.setBanner(first.get());
        // shown still holds the title from when the banner was set. Editing the data afterwards
        // neither changes it nor emits shownChanged.
        first->setProperty("title", QStringLiteral("Edited in place"));
        QCOMPARE(shown.count(), 0);
        QCOMPARE(host.shown().value(QStringLiteral("title")).toString(), QStringLiteral("Route updated"));
        KitClock::instance().advance(0.7);
        QCOMPARE(host.banner(), nullptr);
    }

    // runAction fires the banner's action only for its own id. It then clears the slot and cancels
    // the wait, so a repeat call does nothing.
    void actionRunsOnceThenTheBannerLeaves() {
        GlassBannerSchedule host;
        auto first = banner();
        int runs = 0;
        connect(first.get(), &GlassBannerData::action, this, [&] { ++runs; });
        host.setBanner(first.get());
        host.runAction(QStringLiteral("some other banner"));
        QCOMPARE(runs, 0);
        host.runAction(first->id());
        QCOMPARE(runs, 1);
        QCOMPARE(host.banner(), nullptr);
        QVERIFY(!host.isPending());
        host.runAction(first->id());  // already gone
        QCOMPARE(runs, 1);
    }

    void ownerClearingEarlyCancelsTheWait() {
        GlassBannerSchedule host;
        auto first = banner();
        host.setBanner(first.get());
        KitClock::instance().advance(1.0);
        host.setBanner(nullptr);
        QVERIFY(!host.isPending());
        QVERIFY(host.shown().isEmpty());
        // A timer that fired now would find an empty slot; none is left.
        auto second = banner(QVariant());
        // The second banner has no duration and is still shown 10 s later. A leftover timer from
        // the first banner, due at 2.6, would have cleared it.
        host.setBanner(second.get());
        KitClock::instance().advance(10);
        QCOMPARE(host.banner(), second.get());
    }

    // A zero delay does not clear the banner inside setBanner. It stays pending until the clock
    // next moves, here by 0.001.
    void zeroDurationLeavesOnTheNextTurn() {
        GlassBannerSchedule host;
        auto first = banner(0.0);
        host.setBanner(first.get());
        QVERIFY(host.isPending());
        KitClock::instance().advance(0.001);
        QCOMPARE(host.banner(), nullptr);
    }

    void deletedBannerLeavesTheSlot() {
        GlassBannerSchedule host;
        auto first = banner();
        host.setBanner(first.get());
        // Destroying the data object empties the slot and cancels the wait without any call on the
        // host.
        first.reset();
        QCOMPARE(host.banner(), nullptr);
        QVERIFY(host.shown().isEmpty());
        QVERIFY(!host.isPending());
    }

    // Ids are non-empty and differ per instance. runAction and the "id" entry in shown rely on
    // this to tell banners apart.
    void everyBannerHasItsOwnId() {
        auto a = banner();
        auto b = banner();
        QVERIFY(!a->id().isEmpty());
        QVERIFY(a->id() != b->id());
    }
};

QTEST_GUILESS_MAIN(MobileTiming)
#include "tst_mobile_timing.moc"
