// The theme settings page and phone editor as numbers and texts: readouts
// (with values that have no whole-number form), ratio chips, the themed
// button's resolution, the reveal slider's geometry and the editor's seeds.
#include "glassmetrics.h"
#include "themesettings.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace orvia;
using namespace orvia::themesettings;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double golden = 1.618033988749895;
const double plastic = 1.324717957244746;
const double root2 = 1.4142135623730951;
}  // namespace

class ThemeSettingsValues : public QObject {
    Q_OBJECT

private slots:
    void scaleReadout_data() {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::newRow("defaults") << 15.0 << golden << QStringLiteral("sm 9 · md 12 · lg 15 · xl 19");
        QTest::newRow("root 2") << 15.0 << root2 << QStringLiteral("sm 10 · md 12 · lg 15 · xl 18");
        QTest::newRow("base 12, plastic") << 12.0 << plastic << QStringLiteral("sm 9 · md 10 · lg 12 · xl 14");
        QTest::newRow("base 12.7 unrounded") << 12.7 << golden << QStringLiteral("sm 7 · md 10 · lg 12 · xl 16");
        QTest::newRow("ratio 0") << 15.0 << 0.0 << QStringLiteral("sm — · md — · lg 15 · xl 0");
        QTest::newRow("negative ratio") << 15.0 << -2.0 << QStringLiteral("sm -7 · md — · lg 15 · xl —");
        QTest::newRow("NaN base") << kNaN << golden << QStringLiteral("sm — · md — · lg — · xl —");
        QTest::newRow("huge base") << 1e300 << golden << QStringLiteral("sm — · md — · lg — · xl —");
    }
    void scaleReadout() {
        QFETCH(double, base);
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QCOMPARE(themesettings::scaleReadout(base, ratio), text);
    }

    void readouts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("base 15") << "base" << 15.0 << "15px";
        QTest::newRow("base 12.7") << "base" << 12.7 << "12px";
        QTest::newRow("base 18.99") << "base" << 18.99 << "18px";
        QTest::newRow("base NaN") << "base" << kNaN << "—";
        QTest::newRow("base kInf") << "base" << kInf << "—";
        QTest::newRow("base 2^63") << "base" << 9223372036854775808.0 << "—";
        QTest::newRow("base -2^63") << "base" << -9223372036854775808.0 << "-9223372036854775808px";
        QTest::newRow("radius 0") << "radius" << 0.0 << "auto";
        QTest::newRow("radius -4") << "radius" << -4.0 << "auto";
        QTest::newRow("radius 0.4") << "radius" << 0.4 << "0";
        QTest::newRow("radius 12.7") << "radius" << 12.7 << "12";
        QTest::newRow("radius 30") << "radius" << 30.0 << "30";
        QTest::newRow("radius NaN") << "radius" << kNaN << "—";
        QTest::newRow("radius kInf") << "radius" << kInf << "—";
        QTest::newRow("percent 0.29") << "percent" << 0.29 << "28%";
        QTest::newRow("percent 0.3") << "percent" << 0.3 << "30%";
        QTest::newRow("percent 1.3") << "percent" << 1.3 << "130%";
        QTest::newRow("percent NaN") << "percent" << kNaN << "—";
        QTest::newRow("spoken 0.29") << "spoken" << 0.29 << "28 percent";
        QTest::newRow("spoken 0.3") << "spoken" << 0.3 << "30 percent";
        QTest::newRow("spoken -kInf") << "spoken" << -kInf << "—";
    }
    void readouts() {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, text);
        const QString got = kind == "base"      ? baseReadout(value)
                            : kind == "radius"  ? radiusReadout(value)
                            : kind == "percent" ? percentReadout(value)
                                                : spokenPercent(value);
        QCOMPARE(got, text);
    }

    void ratioChips_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("selected");
        QTest::newRow("golden") << golden << "golden";
        QTest::newRow("1.6185 near golden") << 1.6185 << "golden";
        QTest::newRow("1.617 just outside") << 1.617 << "";
        QTest::newRow("plastic") << plastic << "plastic";
        QTest::newRow("root 2") << root2 << "sqrt2";
        QTest::newRow("1.5 none") << 1.5 << "";
        QTest::newRow("NaN none") << kNaN << "";
    }
    void ratioChips() {
        QFETCH(double, ratio);
        QFETCH(QString, selected);
        QString got;
        for (const auto& p : ratioPresets())
            if (ratioMatches(ratio, p.value)) got += QString::fromLatin1(p.id);
        QCOMPARE(got, selected);
    }

    void chipTexts() {
        const QVariantList chips = ThemeSettings().ratioPresets();
        QCOMPARE(chips.size(), 3);
        const QStringList names{"Golden", "Plastic", "Root 2"};
        const QStringList symbols{"φ", "ρ", "√2"};
        for (int i = 0; i < 3; ++i) {
            const QVariantMap chip = chips[i].toMap();
            QCOMPARE(chip["name"].toString(), names[i]);
            QCOMPARE(chip["symbol"].toString(), symbols[i]);
            QCOMPARE(chip["label"].toString(), names[i] + " ratio");
        }
        QCOMPARE(chips[0].toMap()["identifier"].toString(), QStringLiteral("theme.scale.ratio.golden"));
        QCOMPARE(chips[2].toMap()["identifier"].toString(), QStringLiteral("theme.scale.ratio.sqrt2"));
    }

    void themedButton_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QString>("wantKind");
        QTest::addColumn<QString>("wantSize");
        QTest::addColumn<double>("wantRadius");
        QTest::newRow("defaults") << "glass"
                                  << "medium" << 0.0 << "glass"
                                  << "medium" << kNaN;
        QTest::newRow("glassProminent") << "glassProminent"
                                        << "small" << 0.5 << "glassProminent"
                                        << "small" << 0.5;
        QTest::newRow("Glass capitalised") << "Glass"
                                           << "Small" << -4.0 << "filled"
                                           << "medium" << kNaN;
        QTest::newRow("empty") << ""
                               << "" << 30.0 << "filled"
                               << "medium" << 30.0;
        QTest::newRow("Glassprominent") << "Glassprominent"
                                        << "large" << 12.0 << "filled"
                                        << "large" << 12.0;
        QTest::newRow("plain, NaN radius") << "plain"
                                           << "huge" << kNaN << "plain"
                                           << "medium" << kNaN;
    }
    void themedButton() {
        QFETCH(QString, kind);
        QFETCH(QString, size);
        QFETCH(double, radius);
        QFETCH(QString, wantKind);
        QFETCH(QString, wantSize);
        QFETCH(double, wantRadius);
        QCOMPARE(glass::themedButtonKind(kind), wantKind);
        QCOMPARE(glass::themedButtonSize(size), wantSize);
        const double got = glass::themedButtonRadius(radius);
        if (std::isnan(wantRadius)) QVERIFY(std::isnan(got));
        else QCOMPARE(got, wantRadius);
    }

    void buttonPickers() {
        QStringList kinds, sizes;
        for (const QVariant& k : ThemeSettings().buttonKinds()) kinds << k.toMap()["title"].toString();
        for (const QVariant& s : ThemeSettings().buttonSizes())
            sizes << s.toMap()["title"].toString() + "=" + s.toMap()["value"].toString();
        QCOMPARE(kinds, (QStringList{"filled", "tinted", "bordered", "glass", "glassProminent", "plain"}));
        QCOMPARE(sizes, (QStringList{"Small=small", "Medium=medium", "Large=large"}));
    }

    void revealGeometry_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("travel");
        QTest::addColumn<double>("thumbX");
        QTest::addColumn<double>("fillWidth");
        QTest::addColumn<double>("fillStart");
        QTest::addColumn<double>("fillEnd");
        QTest::addColumn<double>("glow");
        QTest::newRow("300x46 at 0") << 300.0 << 46.0 << 0.0 << 254.0 << 0.0 << 46.0 << 0.12 << 0.55 << 0.0;
        QTest::newRow("300x46 at 1") << 300.0 << 46.0 << 1.0 << 254.0 << 254.0 << 300.0 << 0.40 << 0.95 << 0.75;
        QTest::newRow("300x46 at 0.5") << 300.0 << 46.0 << 0.5 << 254.0 << 127.0 << 173.0 << 0.26 << 0.75 << 0.375;
        QTest::newRow("stored 1.3 draws at 1")
            << 300.0 << 46.0 << 1.3 << 254.0 << 254.0 << 300.0 << 0.40 << 0.95 << 0.75;
        QTest::newRow("stored -0.2 draws at 0") << 300.0 << 46.0 << -0.2 << 254.0 << 0.0 << 46.0 << 0.12 << 0.55 << 0.0;
        QTest::newRow("NaN draws at 0") << 300.0 << 46.0 << kNaN << 254.0 << 0.0 << 46.0 << 0.12 << 0.55 << 0.0;
        QTest::newRow("40 wide: travel 1") << 40.0 << 46.0 << 1.0 << 1.0 << 1.0 << 47.0 << 0.40 << 0.95 << 0.75;
        QTest::newRow("47 wide: travel 1") << 47.0 << 46.0 << 0.5 << 1.0 << 0.5 << 46.5 << 0.26 << 0.75 << 0.375;
    }
    void revealGeometry() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, value);
        const RevealGeometry g = themesettings::revealGeometry(width, height, value);
        QTEST(g.travel, "travel");
        QTEST(g.thumbX, "thumbX");
        QTEST(g.fillWidth, "fillWidth");
        QFETCH(double, fillStart);
        QFETCH(double, fillEnd);
        QFETCH(double, glow);
        QVERIFY(qFuzzyCompare(g.fillStartOpacity, fillStart));
        QVERIFY(qFuzzyCompare(g.fillEndOpacity, fillEnd));
        QVERIFY(qFuzzyCompare(1 + g.glowOpacity, 1 + glow));
    }

    void revealValueAt_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("value");
        QTest::newRow("x 0") << 0.0 << 300.0 << 0.0;
        QTest::newRow("x 23") << 23.0 << 300.0 << 0.0;
        QTest::newRow("x 150") << 150.0 << 300.0 << 0.5;
        QTest::newRow("x 277") << 277.0 << 300.0 << 1.0;
        QTest::newRow("x 400") << 400.0 << 300.0 << 1.0;
        QTest::newRow("40 wide, left of centre") << 22.0 << 40.0 << 0.0;
        QTest::newRow("40 wide, at centre + 1") << 24.0 << 40.0 << 1.0;
    }
    void revealValueAt() {
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(double, value);
        QCOMPARE(themesettings::revealValueAt(x, width, 46), value);
    }

    void revealAdjust() {
        QCOMPARE(revealIncrement(0.98), 1.0);
        QCOMPARE(revealIncrement(1.0), 1.0);
        QCOMPARE(revealDecrement(0.03), 0.0);
        QVERIFY(qFuzzyCompare(revealIncrement(0.5), 0.55));
        QCOMPARE(revealIncrement(1.3), 1.0);
    }

    void phoneEditor() {
        QCOMPARE(ThemeSettings::glowSeed(QVariant()), 0.78);
        QCOMPARE(ThemeSettings::glowSeed(QStringLiteral("#00AAFF")), 0.91);
        QCOMPARE(ThemeSettings::glowSeed(QStringLiteral("not a colour")), 0.91);
        QVERIFY(qFuzzyCompare(composerSliderValue(0.18), 0.3));
        QCOMPARE(composerStrength(1.0), 0.6);
        QCOMPARE(composerStrength(0.0), 0.0);
    }

    void hexTexts() {
        QCOMPARE(ThemeSettings::storedHex(QColor::fromRgbF(0, 0.5, 1)).toString(), QStringLiteral("#0080FF"));
        QVERIFY(!ThemeSettings::storedHex(QColor()).isValid());
        QCOMPARE(ThemeSettings::colorOr(QStringLiteral("#FF0000"), Qt::blue), QColor(Qt::red));
        QCOMPARE(ThemeSettings::colorOr(QStringLiteral("nope"), Qt::blue), QColor(Qt::blue));
        QCOMPARE(ThemeSettings::colorOr(QVariant(), Qt::blue), QColor(Qt::blue));
        QVERIFY(ThemeSettings::hexMatches("#30B0C7", QStringLiteral("#30B0C7")));
        QVERIFY(!ThemeSettings::hexMatches("#30B0C7", QVariant()));
        QVERIFY(!ThemeSettings::hexMatches("", QString()));
    }

    void pageLists() {
        ThemeSettings s;
        QStringList roles;
        for (const QVariant& r : s.roleRows())
            roles << r.toMap()["label"].toString() + ":" + r.toMap()["identifier"].toString();
        QCOMPARE(roles,
                 (QStringList{"Success:theme.role.success", "Warning:theme.role.warning", "Danger:theme.role.danger",
                              "Running:theme.role.running", "Idle:theme.role.idle"}));
        QStringList rows;
        for (const QVariant& r : s.previewRows())
            rows << r.toMap()["label"].toString() + (r.toMap()["divider"].toBool() ? "|" : "");
        QCOMPARE(rows, (QStringList{"First metric|", "Second metric|", "Third metric"}));
        QCOMPARE(s.previewMetrics().size(), 3);
        QCOMPARE(ThemeSettings::textSizeCaption(AppTextSize::Largest),
                 QStringLiteral("Accessibility size. Dense screens will scroll more."));
    }
};

QTEST_GUILESS_MAIN(ThemeSettingsValues)
#include "tst_themesettings_values.moc"
