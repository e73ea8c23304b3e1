// The glass family's numbers: contrast roles and clamping, the widget style
// columns, tile fills, kit button metrics, the glint, the verb's choices,
// the photo header's melt stops, the modal's width, and the kit clock.
#include <QtTest>

#include "designtokens.h"
#include "glass.h"
#include "glasscontrast.h"
#include "glassmetrics.h"
#include "colorroles.h"
#include "glasswidgetstyle.h"
#include "kitclock.h"

#include <cmath>
#include <limits>

using namespace orvia;

namespace {
// Tolerance for values derived in floating point, such as alphas that pass through 8-bit colour
// channels.
bool near(double a, double b) { return std::abs(a - b) < 1e-3; }
// Builds a ThemeScale from a base size and a ratio, the golden default unless given.
ThemeScale scale(double base, double ratio = ThemeScale::defaultRatio) {
    ThemeScale s;
    s.base = base;
    s.ratio = ratio;
    return s;
}
}  // namespace

class TestGlassValues : public QObject {
    Q_OBJECT

private slots:
    // Boost is kept within 0 and 1: NaN stores 0 and infinity stores 1.
    void boostClamps_data() {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("stored");
        QTest::newRow("negative") << -0.5 << 0.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("inside") << 0.42 << 0.42;
        QTest::newRow("one") << 1.0 << 1.0;
        QTest::newRow("seven") << 7.0 << 1.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 1.0;
    }
    void boostClamps() {
        QFETCH(double, given);
        QFETCH(double, stored);
        // The constructor takes the boost first and the dark flag second.
        QCOMPARE(GlassContrast(given, true).boost(), stored);
        // Every write clamps, not only construction.
        GlassContrast c;
        c.setBoost(given);
        QCOMPARE(c.boost(), stored);
    }

    void defaultIsDarkAtPointThree() {
        // An invalid value gives the default contrast: dark, boost 0.3, white text at alpha 0.85.
        const GlassContrast c = Glass::contrastOf(QVariant());
        QCOMPARE(c.boost(), 0.3);
        QVERIFY(c.isDark());
        QVERIFY(near(c.text().alphaF(), 0.85));
        QCOMPARE(c.text().red(), 255);
    }

    // grey is the red channel of the role's colour (the roles are greys), and alpha its alphaF,
    // both read through the gadget's meta-properties by name.
    void roles_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("boost");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("grey");  // 0 black, 255 white
        QTest::addColumn<double>("alpha");
        QTest::newRow("light text") << false << 0.5 << "text" << 0 << 0.83;
        QTest::newRow("light secondary") << false << 0.5 << "secondaryText" << 0 << 0.585;
        QTest::newRow("light fill") << false << 0.5 << "fill" << 255 << 0.55;
        QTest::newRow("light hairline") << false << 0.5 << "hairline" << 255 << 0.665;
        QTest::newRow("light inset solid") << false << 0.5 << "inset" << 0 << 1.0;
        // The light inset well is at alpha 0.79 with no boost and already fully opaque from 0.21.
        QTest::newRow("light inset at 0") << false << 0.0 << "inset" << 0 << 0.79;
        QTest::newRow("light inset at 0.21") << false << 0.21 << "inset" << 0 << 1.0;
        QTest::newRow("light inset text") << false << 0.5 << "insetText" << 255 << 0.86;
        QTest::newRow("light inset secondary") << false << 0.5 << "insetSecondaryText" << 255 << 0.575;
        QTest::newRow("dark fill") << true << 0.0 << "fill" << 255 << 0.0;
        QTest::newRow("dark hairline at 0") << true << 0.0 << "hairline" << 255 << 0.0;
        QTest::newRow("dark inset") << true << 0.0 << "inset" << 0 << 0.7;
        // In dark mode text stays at 0.85 whatever the boost, as in the default contrast.
        QTest::newRow("dark text ignores boost") << true << 1.0 << "text" << 255 << 0.85;
        QTest::newRow("dark secondary") << true << 1.0 << "secondaryText" << 255 << 0.53;
    }
    void roles() {
        QFETCH(bool, dark);
        QFETCH(double, boost);
        QFETCH(QString, role);
        QFETCH(int, grey);
        QFETCH(double, alpha);
        const GlassContrast c(boost, dark);
        // Reading by property name checks that each role is exposed to QML; an unknown name gives
        // an invalid colour and fails the QVERIFY.
        const QColor color = GlassContrast::staticMetaObject
                                 .property(GlassContrast::staticMetaObject.indexOfProperty(qPrintable(role)))
                                 .readOnGadget(&c)
                                 .value<QColor>();
        QVERIFY(color.isValid());
        QCOMPARE(color.red(), grey);
        QVERIFY2(near(color.alphaF(), alpha), qPrintable(QString::number(color.alphaF())));
    }

    // Each row reads one field of the widget style on glass or on an inset, at boost 0 or 1, in
    // either scheme.
    void styleColumns_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("boost");
        QTest::addColumn<bool>("inset");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");  // alpha of a colour, or the number
        QTest::newRow("glass dark 0 label") << true << 0.0 << false << "label" << 0.85;
        QTest::newRow("glass dark 0 secondary") << true << 0.0 << false << "secondaryLabel" << 0.5;
        QTest::newRow("glass dark 0 gridline") << true << 0.0 << false << "gridline" << 0.1;
        QTest::newRow("glass dark 0 track") << true << 0.0 << false << "track" << 0.08;
        QTest::newRow("glass dark 0 selection") << true << 0.0 << false << "selectionOpacity" << 0.16;
        QTest::newRow("glass dark 0 badge fill") << true << 0.0 << false << "badgeFillOpacity" << 0.3;
        QTest::newRow("glass dark 0 badge line") << true << 0.0 << false << "badgeHairlineOpacity" << 0.35;
        QTest::newRow("glass dark 0 glow") << true << 0.0 << false << "dotGlowRadius" << 4.0;
        QTest::newRow("glass dark 1 label") << true << 1.0 << false << "label" << 0.85;
        QTest::newRow("glass dark 1 secondary") << true << 1.0 << false << "secondaryLabel" << 0.65;
        QTest::newRow("glass dark 1 gridline") << true << 1.0 << false << "gridline" << 0.25;
        QTest::newRow("glass dark 1 track") << true << 1.0 << false << "track" << 0.18;
        QTest::newRow("glass dark 1 stripe") << true << 1.0 << false << "rowStripe" << 0.08;
        QTest::newRow("glass dark 1 hover") << true << 1.0 << false << "rowHover" << 0.13;
        QTest::newRow("glass dark 1 selection") << true << 1.0 << false << "selectionOpacity" << 0.26;
        QTest::newRow("glass dark 1 header line") << true << 1.0 << false << "headerHairline" << 0.37;
        QTest::newRow("glass dark 1 badge fill") << true << 1.0 << false << "badgeFillOpacity" << 0.45;
        QTest::newRow("glass dark 1 badge line") << true << 1.0 << false << "badgeHairlineOpacity" << 0.55;
        QTest::newRow("glass dark 1 glow") << true << 1.0 << false << "dotGlowRadius" << 7.0;
        QTest::newRow("glass light 1 label") << false << 1.0 << false << "label" << 0.94;
        QTest::newRow("glass light 1 glow") << false << 1.0 << false << "dotGlowRadius" << 5.0;
        QTest::newRow("inset 0.5 label") << true << 0.5 << true << "label" << 0.86;
        QTest::newRow("inset 0.5 badge fill") << false << 0.5 << true << "badgeFillOpacity" << 0.4;
        QTest::newRow("inset 1 selection") << false << 1.0 << true << "selectionOpacity" << 0.3;
    }
    void styleColumns() {
        QFETCH(bool, dark);
        QFETCH(double, boost);
        QFETCH(bool, inset);
        QFETCH(QString, field);
        QFETCH(double, value);
        const GlassContrast c(boost, dark);
        const GlassWidgetStyle s = inset ? GlassWidgetStyle::onInset(c) : GlassWidgetStyle::onGlass(c);
        QCOMPARE(s.mount, inset ? GlassMount::Inset : GlassMount::Glass);
        const QMetaProperty p = GlassWidgetStyle::staticMetaObject.property(
            GlassWidgetStyle::staticMetaObject.indexOfProperty(qPrintable(field)));
        const QVariant v = p.readOnGadget(&s);
        // Colour fields compare by their alpha; number fields compare as they are.
        const double got = v.metaType() == QMetaType::fromType<QColor>() ? v.value<QColor>().alphaF() : v.toDouble();
        QVERIFY2(near(got, value), qPrintable(QString::number(got)));
    }

    void stylesCompareAllFields() {
        const GlassContrast light(0.4, false), dark(0.4, true);
        // At the same boost the inset style does not depend on the scheme.
        QCOMPARE(GlassWidgetStyle::onInset(light), GlassWidgetStyle::onInset(dark));
        GlassWidgetStyle a = GlassWidgetStyle::onGlass(dark);
        GlassWidgetStyle b = a;
        b.dotGlowRadius += 1;
        // Equality covers dotGlowRadius, so a change in that one field alone makes the styles
        // unequal.
        QVERIFY(a != b);
        const GlassWidgetStyle& system = GlassWidgetStyle::system();
        QCOMPARE(system.mount, GlassMount::None);
        QCOMPARE(system.badgeFillOpacity, 0.15);
        QCOMPARE(system.badgeHairlineOpacity, 0.0);
        QCOMPARE(system.dotGlowRadius, 0.0);
        // The opaque-panel style takes the text colours of the item.
        const GlassWidgetStyle resolved = system.resolved(QColor(Qt::white), QColor(Qt::gray));
        QCOMPARE(resolved.label, QColor(Qt::white));
        // The resolved track is a white at alpha 0.06, with its red taken from the white label
        // given.
        QVERIFY(near(resolved.track.alphaF(), 0.06));
        QCOMPARE(resolved.track.red(), 255);
    }

    // The rows fit 0.10 + 0.08 × boost (0.3 → 0.124) and a further 0.05 when hovered.
    void tileFill_data() {
        QTest::addColumn<double>("boost");
        QTest::addColumn<bool>("hovering");
        QTest::addColumn<double>("opacity");
        QTest::newRow("default") << 0.3 << false << 0.124;
        QTest::newRow("default hovered") << 0.3 << true << 0.174;
        QTest::newRow("calm") << 0.0 << false << 0.10;
        QTest::newRow("calm hovered") << 0.0 << true << 0.15;
        QTest::newRow("loud") << 1.0 << false << 0.18;
        QTest::newRow("loud hovered") << 1.0 << true << 0.23;
    }
    void tileFill() {
        QFETCH(double, boost);
        QFETCH(bool, hovering);
        QFETCH(double, opacity);
        QVERIFY(near(glass::tileFillOpacity(boost, hovering), opacity));
    }

    // The inner radius is the container's radius less the margin (34 − 10 = 24), never below zero;
    // a negative margin counts as none, and a NaN in either input gives the fallback passed in
    // (18).
    void concentricCorners_data() {
        QTest::addColumn<double>("container");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("radius");
        QTest::newRow("slab 34, padded 10") << 34.0 << 10.0 << 24.0;
        QTest::newRow("flush with the edge") << 26.0 << 0.0 << 26.0;
        QTest::newRow("margin past the radius") << 8.0 << 20.0 << 0.0;
        QTest::newRow("poking out counts as flush") << 20.0 << -3.0 << 20.0;
        QTest::newRow("no radius: the fallback") << qQNaN() << 10.0 << 18.0;
        QTest::newRow("no margin: the fallback") << 30.0 << qQNaN() << 18.0;
    }
    void concentricCorners() {
        QFETCH(double, container);
        QFETCH(double, margin);
        QFETCH(double, radius);
        QCOMPARE(glass::concentricRadius(container, margin, 18), radius);
    }

    void buttonMetrics_data() {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<double>("radius");
        const double golden = ThemeScale::defaultRatio;
        // At base 15 the medium vertical padding equals step(−2) and the small one step(−3), as
        // checked below.
        QTest::newRow("small") << 15.0 << golden << "small" << 12.0 << 7.25 << 9.5;
        QTest::newRow("medium") << 15.0 << golden << "medium" << 15.0 << 9.5 << 12.0;
        QTest::newRow("large") << 15.0 << golden << "large" << 19.0 << 12.0 << 15.0;
        // An unknown size name is read as medium.
        QTest::newRow("unknown is medium") << 15.0 << golden << "huge" << 15.0 << 9.5 << 12.0;
        QTest::newRow("medium at base 20") << 20.0 << golden << "medium" << 20.0 << 12.5 << 15.5;
    }
    void buttonMetrics() {
        QFETCH(double, base);
        QFETCH(double, ratio);
        QFETCH(QString, size);
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QFETCH(double, radius);
        const auto s = glass::buttonSizeFromText(size);
        QCOMPARE(glass::buttonHorizontalPadding(s, scale(base, ratio)), horizontal);
        QCOMPARE(glass::buttonVerticalPadding(s, scale(base, ratio)), vertical);
        QCOMPARE(glass::buttonCornerRadius(s, scale(base, ratio)), radius);
    }

    // The cases use base 15 and 20 with the default ratio, and base 12 with ratio 1.5.
    void fieldAndCardMetrics() {
        // The glass field: step −2 and step −3.
        QCOMPARE(scale(15).step(-2), 9.5);
        QCOMPARE(scale(15).step(-3), 7.25);
        QCOMPARE(scale(20).step(-2), 12.5);
        QCOMPARE(scale(20).step(-3), 9.5);
        QCOMPARE(scale(12, 1.5).step(-2), 8.0);
        QCOMPARE(scale(12, 1.5).step(-3), 6.5);
        // The padded card.
        QCOMPARE(glass::cardPadding(scale(15)), 15.0);
        QCOMPARE(glass::cardCornerRadius(scale(15)), 12.0);
        QCOMPARE(glass::cardPadding(scale(7)), 7.0);
        QCOMPARE(glass::cardCornerRadius(scale(7)), 5.5);
    }

    // The rows fit a band of 0.3 × width with a 44 floor (100 → 44, 300 → 90), whose left edge
    // runs from −band at phase 0 towards the far edge: at 0.5 on 200 it is −60 + 0.5 × 260 = 70.
    void glint_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("band");
        QTest::addColumn<double>("x");
        QTest::newRow("narrow band floor") << 100.0 << 0.0 << 44.0 << -44.0;
        QTest::newRow("wide band") << 300.0 << 0.0 << 90.0 << -90.0;
        QTest::newRow("half way, centred") << 200.0 << 0.5 << 60.0 << 70.0;
        QTest::newRow("still glint") << 200.0 << glass::glintStillPhase << 60.0 << -8.0;
    }
    void glint() {
        QFETCH(double, width);
        QFETCH(double, phase);
        QFETCH(double, band);
        QFETCH(double, x);
        QCOMPARE(glass::glintBandWidth(width), band);
        QVERIFY(near(glass::glintOffset(width, phase), x));
    }

    // glintPhase is the fractional part of time over period: 1.6 / 3.2 = 0.5, and 3200.8 / 3.2 =
    // 1000.25 → 0.25.
    void glintPhaseFollowsTheClock() {
        QVERIFY(near(glass::glintPhase(1.6, 3.2), 0.5));
        QVERIFY(near(glass::glintPhase(3.2 * 1000 + 0.8, 3.2), 0.25));
        // Truncating division keeps the sign of t.
        QVERIFY(near(glass::glintPhase(-0.8, 3.2), -0.25));
        // Seconds since 2001 today need a double: a float would lose the phase.
        const double t = 8.0e8 + 1.6;
        QVERIFY(near(glass::glintPhase(t, 3.2), std::fmod(t / 3.2, 1.0)));
    }

    // Platform glass is chosen only for a non-identity variant with motion not reduced and glass
    // available; the material name depends on the variant alone, Clear giving ultraThin.
    void verb_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<bool>("hasGlass");
        QTest::addColumn<bool>("platformGlass");
        QTest::addColumn<QString>("material");
        const int regular = int(OrviaGlassVariant::Regular), clear = int(OrviaGlassVariant::Clear),
                  identity = int(OrviaGlassVariant::Identity);
        QTest::newRow("regular with glass") << regular << false << true << true << "regular";
        QTest::newRow("clear with glass") << clear << false << true << true << "ultraThin";
        QTest::newRow("identity with glass") << identity << false << true << false << "regular";
        QTest::newRow("clear, reduced") << clear << true << true << false << "ultraThin";
        QTest::newRow("regular, reduced") << regular << true << true << false << "regular";
        QTest::newRow("regular here") << regular << false << false << false << "regular";
    }
    void verb() {
        QFETCH(int, variant);
        QFETCH(bool, reduce);
        QFETCH(bool, hasGlass);
        QFETCH(bool, platformGlass);
        QFETCH(QString, material);
        const auto v = OrviaGlassVariant(variant);
        QCOMPARE(glass::usesPlatformGlass(v, reduce, hasGlass), platformGlass);
        QCOMPARE(glass::materialKind(v), material);
        // Without the third argument platform glass is never chosen, for every row.
        QVERIFY(!glass::usesPlatformGlass(v, reduce));
    }

    // The rows fit Regular scaling the colour's alpha by 0.8 (0.5 → 0.4, opaque red under Clear →
    // 0.8), Identity giving full transparency, and an invalid colour giving alpha 0.
    void frostTint() {
        const QColor teal = QColor::fromRgbF(0.2, 0.7, 0.8, 0.5);
        QVERIFY(near(glass::frostTint(OrviaGlassVariant::Regular, teal).alphaF(), 0.4));
        QVERIFY(near(glass::frostTint(OrviaGlassVariant::Clear, QColor(Qt::red)).alphaF(), 0.8));
        QCOMPARE(glass::frostTint(OrviaGlassVariant::Identity, teal).alpha(), 0);
        QCOMPARE(glass::frostTint(OrviaGlassVariant::Regular, QColor()).alpha(), 0);
    }

    void opacityClamp() {
        QCOMPARE(clampedOpacity(1.3), 1.0);
        QCOMPARE(clampedOpacity(-0.2), 0.0);
        // NaN clamps to 0, as in the boost.
        QCOMPARE(clampedOpacity(std::numeric_limits<double>::quiet_NaN()), 0.0);
        // The light well from boost 0.21 on is solid black, still a valid colour.
        const QColor well = GlassContrast(0.9, false).inset();
        QVERIFY(well.isValid());
        QCOMPARE(well.alpha(), 255);
    }

    // The rows fit a first pass from m − 0.05 to m + 0.18, each later pass shifted by 0.18 × (1 −
    // m) (0.099 at m 0.45), with the opaque stop capped at 1.
    void meltStops_data() {
        QTest::addColumn<double>("m");
        QTest::addColumn<int>("pass");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("m 0 pass 1") << 0.0 << 0 << -0.05 << 0.18;
        QTest::newRow("m 0 pass 3") << 0.0 << 2 << 0.31 << 0.54;
        QTest::newRow("m 0.45 pass 1") << 0.45 << 0 << 0.40 << 0.63;
        QTest::newRow("m 0.45 pass 2") << 0.45 << 1 << 0.499 << 0.729;
        QTest::newRow("m 0.45 pass 3") << 0.45 << 2 << 0.598 << 0.828;
        QTest::newRow("m 0.9 pass 1") << 0.9 << 0 << 0.85 << 1.0;
        QTest::newRow("m 0.9 pass 3") << 0.9 << 2 << 0.886 << 1.0;
    }
    void meltStops() {
        QFETCH(double, m);
        QFETCH(int, pass);
        QFETCH(double, from);
        QFETCH(double, to);
        const auto s = glass::meltPassStops(m, pass);
        QVERIFY2(near(s.transparentAt, from), qPrintable(QString::number(s.transparentAt)));
        QVERIFY2(near(s.opaqueAt, to), qPrintable(QString::number(s.opaqueAt)));
    }

    void headerClamps() {
        // The melt start is kept within 0 and 0.9 and the height never goes negative; the header
        // counts as expanded only above 60.
        QCOMPARE(glass::photoHeaderMeltStart(-0.2), 0.0);
        QCOMPARE(glass::photoHeaderMeltStart(1.4), 0.9);
        QCOMPARE(glass::photoHeaderHeight(-5), 0.0);
        QVERIFY(!glass::photoHeaderExpanded(60));
        QVERIFY(glass::photoHeaderExpanded(60.5));
        const auto alpha = glass::alphaMeltStops(0.9);
        // The third alpha stop is not capped at 1.
        QVERIFY(near(alpha[2], 1.15));
    }

    // The three rows fit the smaller of the first value and the second less 64, never below zero.
    void modalWidth() {
        QCOMPARE(glass::modalOfferedWidth(720, 600), 536.0);
        QCOMPARE(glass::modalOfferedWidth(320, 600), 320.0);
        QCOMPARE(glass::modalOfferedWidth(320, 40), 0.0);
    }

    // The contrast-ink row: the eight presets in order, never the system
    // accent, each inked black only above a luminance of 0.55.
    void accentSwatches_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void accentSwatches() {
        QFETCH(bool, dark);
        const QList<glass::AccentSwatch> swatches = glass::accentSwatches(dark);
        QStringList titles;
        for (const glass::AccentSwatch& s : swatches) {
            titles << s.title;
            // Each swatch's title names its preset, and its colour must be that preset's colour in
            // the scheme.
            QCOMPARE(s.color, accentPresetColor(*fromRawValue<AppAccentColor>(s.title), dark));
            QCOMPARE(s.ink, relativeLuminance(s.color) > 0.55 ? QColor(Qt::black) : QColor(Qt::white));
        }
        QCOMPARE(titles, QStringList({"Blue", "Indigo", "Purple", "Pink", "Orange", "Red", "Teal", "Mint"}));
        // The QML-facing Glass::accentSwatches gives the same count.
        QCOMPARE(Glass::accentSwatches(dark).size(), 8);
    }

    // The bloom shows only when the first flag is set, the second is not and the last value is
    // above zero; radius and opacity scale with that value (1.5 → 27 and 0.75).
    void clearGlassBloom() {
        QVERIFY(!glass::clearGlassBloomShown(true, false, 0));
        QVERIFY(!glass::clearGlassBloomShown(false, false, 1));
        QVERIFY(!glass::clearGlassBloomShown(true, true, 1));
        QVERIFY(glass::clearGlassBloomShown(true, false, 1));
        QCOMPARE(glass::clearGlassBloomRadius(1.5), 27.0);
        QCOMPARE(glass::clearGlassBloomOpacity(1.5), 0.75);
    }

    // KitClock is a singleton shared by the whole process; stepping it makes time move only
    // through advance, and the test ends by handing it back to real time.
    void clockStepsAndFiresInOrder() {
        KitClock& clock = KitClock::instance();
        const QDateTime start(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
        clock.setStepped(true, start);
        QCOMPARE(clock.now(), start);
        // referenceSecondsOf counts seconds from the clock's reference instant, here one second
        // past it.
        QCOMPARE(KitClock::referenceSecondsOf(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1), Qt::UTC)), 1.0);

        QObject context;
        QStringList fired;
        clock.singleShot(2.5, &context, [&] {
            fired << QStringLiteral("once@%1").arg(clock.referenceSeconds() - KitClock::referenceSecondsOf(start));
        });
        const auto every = clock.repeating(1, &context, [&] { fired << QStringLiteral("tick"); });
        clock.advance(0.5);
        QVERIFY(fired.isEmpty());
        // One advance runs every due timer in due order: the ticks at 1 and 2, the single shot at
        // 2.5, then the tick at 3.
        clock.advance(3);
        QCOMPARE(fired, (QStringList{"tick", "tick", "once@2.5", "tick"}));
        clock.cancel(every);
        clock.advance(5);
        QCOMPARE(fired.size(), 4);
        // 0.5 + 3 + 5 seconds have passed in all, 8500 ms.
        QCOMPARE(clock.now(), start.addMSecs(8500));

        // A timer whose context is gone never fires.
        {
            // Its context is destroyed at the end of the block, before the timer is due.
            QObject shortLived;
            clock.singleShot(1, &shortLived, [&] { fired << QStringLiteral("late"); });
        }
        clock.advance(2);
        QCOMPARE(fired.size(), 4);
        // Without this, later users of the shared clock would stay on stepped time.
        clock.setStepped(false);
    }
};

QTEST_GUILESS_MAIN(TestGlassValues)
#include "tst_glass_values.moc"
