// Colour roles and palettes: accents per appearance, the resolved palette and
// chart order, luminance and ink, the cycling palette, platform colours, and
// the panel rules (effective style, header override, density metrics).
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

#include "colorroles.h"
#include "cyclingpalette.h"
#include "platformcolors.h"
#include "tst_theme_fixture.h"

using namespace orvia;
using orvia::testing::ThemeFixture;

// The slots are declared here and defined below, grouped as accents and palettes, the cycling
// palette, platform colours, and panels.
class TestThemeColors : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate test locations, so settings written here stay
    // out of the user's real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The light-accent overrides are shared state that outlives each case, so they are emptied
    // after every test function.
    void cleanup() { accentLightOverrides().clear(); }

    void accentChoiceColor_data();
    void accentChoiceColor();
    void accentOverridesOnlyTheLightHalf();
    void accentPerScheme();
    void paletteWithNoRoles();
    void paletteWithRoles();
    void paletteTokens();
    void contrastInk_data();
    void contrastInk();
    void readableInk_data();
    void readableInk();

    void cyclingHues_data();
    void cyclingHues();
    void cyclingBrightness();
    void cyclingColorList();
    void cyclingPhaseClock();

    void platformColors();
    void systemColorTable_data();
    void systemColorTable();
    void readableLevels();

    void effectiveStyle_data();
    void effectiveStyle();
    void headerOverride_data();
    void headerOverride();
    void densityMetrics();
    void tintAlpha();
};

// ---- Accents ------------------------------------------------------------------------

void TestThemeColors::accentChoiceColor_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("expected");
    // A preset the decoder doesn't know and a custom hex that fails to parse both fall back to
    // this platform accent.
    const QColor platformAccentLight = systemColor(SystemColor::Accent, false);
    QTest::newRow("preset Blue light") << QByteArray(R"({"kind":"preset","preset":"Blue"})") << false
                                       << QColor(0x3A, 0x6E, 0xA5);
    // In dark mode the Blue preset resolves to the platform's dark blue, not the light preset's
    // own value.
    QTest::newRow("preset Blue dark") << QByteArray(R"({"kind":"preset","preset":"Blue"})") << true
                                      << systemColor(SystemColor::Blue, true);
    QTest::newRow("preset Mint light") << QByteArray(R"({"kind":"preset","preset":"Mint"})") << false
                                       << QColor(0x2E, 0x7F, 0x68);
    QTest::newRow("unknown preset is System")
        << QByteArray(R"({"kind":"preset","preset":"Gold"})") << false << platformAccentLight;
    QTest::newRow("custom hex") << QByteArray(R"({"kind":"custom","preset":"Red","hex":"#102030"})") << false
                                << QColor(0x10, 0x20, 0x30);
    // Five hex digits do not parse, and the fallback is the platform accent rather than the Red
    // preset named alongside.
    QTest::newRow("custom five digits: platform accent, not the preset")
        << QByteArray(R"({"kind":"custom","preset":"Red","hex":"#10203"})") << false << platformAccentLight;
    QTest::newRow("custom without hex") << QByteArray(R"({"kind":"custom","preset":"Red"})") << true
                                        << systemColor(SystemColor::Accent, true);
}

void TestThemeColors::accentChoiceColor() {
    QFETCH(QByteArray, json);
    QFETCH(bool, dark);
    QFETCH(QColor, expected);
    // The JSON must decode for every row; the cases differ only in how the decoded choice maps to
    // a colour.
    const auto choice = decodeAccentChoice(json);
    QVERIFY(choice);
    // Comparing rgba() checks the 32-bit value including alpha, without the colour spec that
    // QColor's == also compares.
    QCOMPARE(orvia::accentChoiceColor(*choice, dark).rgba(), expected.rgba());
}

void TestThemeColors::accentOverridesOnlyTheLightHalf() {
    // Overrides are keyed by preset; the System entry is inserted only to show that it has no
    // effect.
    accentLightOverrides().insert(AppAccentColor::Blue, QColor(1, 2, 3));
    accentLightOverrides().insert(AppAccentColor::System, QColor(4, 5, 6));
    QCOMPARE(accentPresetColor(AppAccentColor::Blue, false), QColor(1, 2, 3));
    // The dark half of Blue ignores the override and stays the platform dark blue.
    QCOMPARE(accentPresetColor(AppAccentColor::Blue, true), systemColor(SystemColor::Blue, true));
    QCOMPARE(accentPresetColor(AppAccentColor::System, false), systemColor(SystemColor::Accent, false));
    // Both accessors hand out the same object, so an override set through one is seen through the
    // other.
    QCOMPARE(&AppTheme::accentLightOverrides(), &accentLightOverrides());
}

void TestThemeColors::accentPerScheme() {
    // Each case builds its own fixture, so the theme starts over an empty settings file in a fresh
    // temporary folder.
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Light and dark accents are stored separately, and currentAccent picks one by the theme's
    // dark flag.
    t.setAccentLight(AccentChoice::custom(QStringLiteral("#111111")));
    t.setAccentDark(AccentChoice::custom(QStringLiteral("#EEEEEE")));
    QCOMPARE(t.accent(false), QColor(0x11, 0x11, 0x11));
    QCOMPARE(t.accent(true), QColor(0xEE, 0xEE, 0xEE));
    t.setDark(true);
    QCOMPARE(t.currentAccent(), QColor(0xEE, 0xEE, 0xEE));
}

void TestThemeColors::paletteWithNoRoles() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Without stored role colours, both appearances take their semantic colours from the platform
    // palette of that appearance.
    for (bool dark : {false, true}) {
        const ResolvedPalette p = t.resolvedPalette(dark);
        QCOMPARE(p.dark, dark);
        QCOMPARE(p.success, systemColor(SystemColor::Green, dark));
        QCOMPARE(p.warning, systemColor(SystemColor::Orange, dark));
        QCOMPARE(p.danger, systemColor(SystemColor::Red, dark));
        // The chart order is seven colours: the accent first, then platform blue, green, orange,
        // purple, teal and secondary text.
        const QList<QColor> expected{t.accent(dark),
                                     systemColor(SystemColor::Blue, dark),
                                     systemColor(SystemColor::Green, dark),
                                     systemColor(SystemColor::Orange, dark),
                                     systemColor(SystemColor::Purple, dark),
                                     systemColor(SystemColor::Teal, dark),
                                     systemColor(SystemColor::TextSecondary, dark)};
        QCOMPARE(p.chart, expected);
        QCOMPARE(t.chartPalette(dark), expected);
    }
}

void TestThemeColors::paletteWithRoles() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Each role colour takes a fixed chart slot, running at 1, success at 2, warning at 3 and idle
    // at 6, replacing the platform colour there.
    t.setRunningHex(QStringLiteral("#000001"));
    t.setSuccessHex(QStringLiteral("#000002"));
    t.setWarningHex(QStringLiteral("#000003"));
    t.setDangerHex(QStringLiteral("#000004"));
    t.setIdleHex(QStringLiteral("#000005"));
    const ResolvedPalette p = t.resolvedPalette(false);
    QCOMPARE(p.danger, QColor(0, 0, 4));
    QCOMPARE(p.chart.at(1), QColor(0, 0, 1));
    QCOMPARE(p.chart.at(2), QColor(0, 0, 2));
    QCOMPARE(p.chart.at(3), QColor(0, 0, 3));
    QCOMPARE(p.chart.at(6), QColor(0, 0, 5));
    QVERIFY(!p.chart.contains(QColor(0, 0, 4)));  // danger is not in the chart order
}

void TestThemeColors::paletteTokens() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const ResolvedPalette light = t.resolvedPalette(false);
    const ResolvedPalette dark = t.resolvedPalette(true);
    QCOMPARE(light.color(ColorToken::Accent), light.accent);
    QCOMPARE(dark.color(ColorToken::Danger), dark.danger);
    // Surface colours are fixed values per appearance rather than platform colours, while text
    // tokens come from the platform table.
    QCOMPARE(light.color(ColorToken::Surface), QColor::fromRgbF(0.937f, 0.937f, 0.914f));
    QCOMPARE(dark.color(ColorToken::SurfaceElevated), QColor::fromRgbF(0.184f, 0.188f, 0.208f));
    QCOMPARE(dark.color(ColorToken::TextPrimary), systemColor(SystemColor::TextPrimary, true));
    // Raw values match case-sensitively: "surfaceElevated" maps to the token, "SurfaceElevated"
    // gives nothing.
    QCOMPARE(fromRawValue<ColorToken>(u"surfaceElevated"), ColorToken::SurfaceElevated);
    QVERIFY(!fromRawValue<ColorToken>(u"SurfaceElevated"));
}

void TestThemeColors::contrastInk_data() {
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<double>("luminance");
    QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black) << 1.0;
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white) << 0.0;
    // The ink flips between these two greys: luminance 0.499 still gets white ink and 0.561 gets
    // black, so the switch lies between them.
    QTest::newRow("grey 0.735") << QColor::fromRgbF(0.735f, 0.735f, 0.735f) << QColor(Qt::white) << 0.499;
    QTest::newRow("grey 0.775") << QColor::fromRgbF(0.775f, 0.775f, 0.775f) << QColor(Qt::black) << 0.561;
    // An invalid colour is treated as luminance 0 and so gets white ink.
    QTest::newRow("invalid") << QColor() << QColor(Qt::white) << 0.0;
}

void TestThemeColors::contrastInk() {
    QFETCH(QColor, fill);
    QFETCH(QColor, ink);
    QFETCH(double, luminance);
    QCOMPARE(orvia::contrastInk(fill), ink);
    // Luminance is checked only to within 0.002, so the rounded values in the table suffice.
    QVERIFY(std::abs(relativeLuminance(fill) - luminance) < 0.002);
}

void TestThemeColors::readableInk_data() {
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("lighter");
    // System blue and green as titles on glass over the catalogue's stage.
    QTest::newRow("blue on dark glass") << QColor(0x0A, 0x84, 0xFF) << QColor(0x4C, 0x4F, 0x7B) << 4.5 << false << true;
    QTest::newRow("blue on light glass") << QColor(0x00, 0x7A, 0xFF) << QColor(0xF8, 0xF8, 0xF9) << 4.5 << false
                                         << false;
    QTest::newRow("green on light glass") << QColor(0x34, 0xC7, 0x59) << QColor(Qt::white) << 4.5 << false << false;
    QTest::newRow("already readable") << QColor(Qt::white) << QColor(0x20, 0x20, 0x20) << 4.5 << true << true;
    // A ratio of 21 cannot be reached against mid grey, so the result is the end of the mix, which
    // for this ground is black.
    QTest::newRow("out of reach gives the end")
        << QColor(0x80, 0x80, 0x80) << QColor(0x76, 0x76, 0x76) << 21.0 << false << false;
}

void TestThemeColors::readableInk() {
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    QFETCH(double, minimum);
    QFETCH(bool, kept);
    QFETCH(bool, lighter);
    const QColor result = orvia::readableInk(ink, ground, minimum);
    // An ink that already meets the minimum comes back unchanged.
    if (kept) {
        QCOMPARE(result, ink);
        return;
    }
    // Only the unreachable row asks for more than 20, so this branch checks the end colour alone.
    if (minimum > 20) {
        QCOMPARE(result.rgb(), QColor(Qt::black).rgb());
        return;
    }
    QVERIFY2(contrastRatio(result, ground) >= minimum, qPrintable(result.name()));
    // The nearest mix: one step less would not do.
    QVERIFY(contrastRatio(result, ground) < minimum + 1.5);
    // The direction of the mix is checked by luminance: higher than the original ink means it
    // moved toward white.
    QCOMPARE(relativeLuminance(result) > relativeLuminance(ink), lighter);
    // Mixing changes only the colour channels; the ink's alpha is carried over.
    QCOMPARE(result.alphaF(), ink.alphaF());
}

// ---- Cycling palette ------------------------------------------------------------

void TestThemeColors::cyclingHues_data() {
    QTest::addColumn<qint64>("seed");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("hue");
    QTest::newRow("seed 0, 0 of 4") << qint64(0) << qint64(0) << qint64(4) << 0.0 << 0.0;
    // Index 1 of 4 adds a quarter of the hue circle, 0.25; index 3 adds 0.75.
    QTest::newRow("seed 0, 1 of 4") << qint64(0) << qint64(1) << qint64(4) << 0.0 << 0.25;
    QTest::newRow("seed 0, 3 of 4") << qint64(0) << qint64(3) << qint64(4) << 0.0 << 0.75;
    // Seed 1 alone gives 0.61803398875, and seed -1 gives its complement to one, 0.38196601125, so
    // the seed offset wraps like the rest.
    QTest::newRow("seed 1, single") << qint64(1) << qint64(0) << qint64(1) << 0.0 << 0.61803398875;
    QTest::newRow("seed -1") << qint64(-1) << qint64(0) << qint64(3) << 0.0 << 0.38196601125;
    // Phase 0.9 plus index 1 of 2, which adds 0.5, makes 1.4, and that wraps to 0.4.
    QTest::newRow("phase 0.9 + spread 0.5") << qint64(0) << qint64(1) << qint64(2) << 0.9 << 0.4;
    // A count of 0 adds nothing for the index instead of dividing by zero, leaving only the phase
    // 0.25.
    QTest::newRow("count 0 uses no spread") << qint64(0) << qint64(5) << qint64(0) << 0.25 << 0.25;
    // A phase of -0.25 wraps forward to 0.75 rather than staying negative.
    QTest::newRow("negative phase wraps") << qint64(0) << qint64(0) << qint64(1) << -0.25 << 0.75;
}

void TestThemeColors::cyclingHues() {
    QFETCH(qint64, seed);
    QFETCH(qint64, index);
    QFETCH(qint64, count);
    QFETCH(double, phase);
    QFETCH(double, hue);
    CyclingPalette palette;
    palette.seed = seed;
    QVERIFY(std::abs(palette.hue(index, count, phase) - hue) < 1e-9);
}

void TestThemeColors::cyclingBrightness() {
    CyclingPalette palette;
    palette.saturation = 0.5;
    palette.brightness = 0.9;
    // Reads back the HSV value of each colour among four at phase 0.
    auto value = [&](qint64 i) { return palette.color(i, 4, 0).valueF(); };
    QVERIFY(std::abs(value(0) - 0.9) < 1e-3);
    // Odd indices are dimmed from 0.9 to 0.78; even ones keep the full brightness.
    QVERIFY(std::abs(value(1) - 0.78) < 1e-3);
    QVERIFY(std::abs(value(2) - 0.9) < 1e-3);
    // In C++ -1 % 2 is -1, so an oddness check that compares with 1 would treat -1 as even; this
    // row catches that.
    QVERIFY(std::abs(value(-1) - 0.78) < 1e-3);  // negative odd indices are odd too
    QVERIFY(std::abs(palette.color(0, 4, 0).hsvSaturationF() - 0.5) < 1e-3);
}

void TestThemeColors::cyclingColorList() {
    CyclingPalette palette;
    // A count of zero or below yields an empty list rather than failing.
    QVERIFY(palette.colors(0, 0.1).isEmpty());
    QVERIFY(palette.colors(-3, 0.1).isEmpty());
    const QList<QColor> colors = palette.colors(3, 0.1);
    QCOMPARE(colors.size(), 3);
    // Entry i of colors(n, phase) equals color(i, n, phase), so the list matches single lookups.
    QCOMPARE(colors.at(2), palette.color(2, 3, 0.1));
    QCOMPARE(palette.colors(1, 0.3).at(0), palette.color(0, 1, 0.3));
}

void TestThemeColors::cyclingPhaseClock() {
    // The phase is the fractional part of the first argument over the second: 51 / 34 = 1.5 gives
    // 0.5.
    QCOMPARE(ChartColorCycling::phaseAt(51, 34), 0.5);
    // A period of 0 yields phase 0 rather than a division by zero.
    QCOMPARE(ChartColorCycling::phaseAt(10, 0), 0.0);
    ChartColorCycling cycling;
    // While disabled the phase is an invalid QVariant, which lets callers tell no cycling apart
    // from phase 0.
    QVERIFY(!cycling.phase().isValid());
    QCOMPARE(cycling.period(), 34.0);
    cycling.setFps(50);
    cycling.setEnabled(true);
    QVERIFY(cycling.phase().isValid());
    const double p = cycling.phase().toDouble();
    // Once enabled, the phase always lies in [0, 1).
    QVERIFY(p >= 0 && p < 1);
    cycling.setEnabled(false);
    QVERIFY(!cycling.phase().isValid());
}

// ---- Platform colours and text -------------------------------------------------------

// The named colours other tests compare against, checked once against the
// platform palette's published values (alpha: the label opacities).
void TestThemeColors::systemColorTable_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");
    // The enum travels as an int in the column and is rebuilt with SystemColor(color), so the
    // column needs no meta-type of its own.
    const auto row = [](const char* name, SystemColor c, QColor light, QColor dark) {
        QTest::newRow(name) << int(c) << light << dark;
    };
    row("blue", SystemColor::Blue, QColor(0, 122, 255), QColor(10, 132, 255));
    row("green", SystemColor::Green, QColor(52, 199, 89), QColor(48, 209, 88));
    row("orange", SystemColor::Orange, QColor(255, 149, 0), QColor(255, 159, 10));
    row("red", SystemColor::Red, QColor(255, 59, 48), QColor(255, 69, 58));
    row("purple", SystemColor::Purple, QColor(175, 82, 222), QColor(191, 90, 242));
    row("teal", SystemColor::Teal, QColor(48, 176, 199), QColor(64, 200, 224));
    row("indigo", SystemColor::Indigo, QColor(88, 86, 214), QColor(94, 92, 230));
    row("pink", SystemColor::Pink, QColor(255, 45, 85), QColor(255, 55, 95));
    row("mint", SystemColor::Mint, QColor(0, 199, 190), QColor(99, 230, 226));
    row("accent is blue", SystemColor::Accent, QColor(0, 122, 255), QColor(10, 132, 255));
    row("window background", SystemColor::WindowBackground, QColor(236, 236, 236), QColor(50, 50, 50));
    row("control background", SystemColor::ControlBackground, QColor(255, 255, 255), QColor(30, 30, 30));
    // Opacities 0.1, 0.85, 0.5 / 0.55 and 0.26 / 0.25, rounded to the nearest of 255.
    row("separator", SystemColor::Separator, QColor(0, 0, 0, 26), QColor(255, 255, 255, 26));
    // 0.85 × 255 = 216.75 rounds to 217.
    row("primary text", SystemColor::TextPrimary, QColor(0, 0, 0, 217), QColor(255, 255, 255, 217));
    // 0.5 × 255 = 127.5 gives 128 in light, and 0.55 × 255 = 140.25 gives 140 in dark.
    row("secondary text", SystemColor::TextSecondary, QColor(0, 0, 0, 128), QColor(255, 255, 255, 140));
    // 0.26 × 255 = 66.3 gives 66, and 0.25 × 255 = 63.75 gives 64.
    row("tertiary text", SystemColor::TextTertiary, QColor(0, 0, 0, 66), QColor(255, 255, 255, 64));
}

void TestThemeColors::systemColorTable() {
    QFETCH(int, color);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    // rgba() keeps the alpha, so the label opacities are checked together with the channels.
    QCOMPARE(systemColor(SystemColor(color), false).rgba(), light.rgba());
    QCOMPARE(systemColor(SystemColor(color), true).rgba(), dark.rgba());
}

void TestThemeColors::platformColors() {
    // The top byte is ignored: 0xFF3A6EA5 and 0x3A6EA5 give the same opaque colour, 58, 110, 165.
    QCOMPARE(PlatformColors::rgb(0xFF3A6EA5), PlatformColors::rgb(0x3A6EA5));
    QCOMPARE(PlatformColors::rgb(0x3A6EA5), QColor(58, 110, 165));
    // A dynamic colour holds one value per appearance, and resolve picks one by the dark flag.
    const auto dynamic = PlatformColors::dynamic(0x111111, 0xEEEEEE);
    QCOMPARE(dynamic.resolve(false), QColor(0x11, 0x11, 0x11));
    QCOMPARE(dynamic.resolve(true), QColor(0xEE, 0xEE, 0xEE));
    // The second argument becomes the alpha, compared within 1e-4 because QColor stores alpha at
    // limited precision.
    QVERIFY(std::abs(PlatformColors::white(0.5, 0.25).alphaF() - 0.25) < 1e-4);
    QCOMPARE(PlatformFonts::boldSystemFont(13).bold(), true);
    QCOMPARE(PlatformFonts::monospacedFont(11).pointSizeF(), 11.0);
}

void TestThemeColors::readableLevels() {
    const ReadableTextLevels& levels = ReadableTextLevels::defaults();
    QCOMPARE(levels.secondary, QColor::fromRgbF(0.247f, 0.259f, 0.286f));
    QCOMPARE(levels.secondaryText(false), levels.secondary);
    // A custom level set applies only in light mode; in dark mode both levels fall back to the
    // platform text colours.
    ReadableTextLevels custom{QColor(Qt::red), QColor(Qt::green)};
    QCOMPARE(custom.secondaryText(true), systemColor(SystemColor::TextSecondary, true));
    QCOMPARE(custom.tertiaryText(true), systemColor(SystemColor::TextTertiary, true));
    QCOMPARE(custom.tertiaryText(false), QColor(Qt::green));
}

// ---- Panels --------------------------------------------------------------------------

void TestThemeColors::effectiveStyle_data() {
    QTest::addColumn<PanelStyle>("header");
    QTest::addColumn<PanelStyle>("sidebarExpected");
    const PanelStyle sidebar(QStringLiteral("#333B47"), 1.0);
    // An untinted header below full opacity passes its opacity to the sidebar, which keeps its own
    // tint #333B47.
    QTest::newRow("untinted header at 0.5")
        << PanelStyle(std::nullopt, 0.5) << PanelStyle(QStringLiteral("#333B47"), 0.5);
    // At 0.999 the header counts as opaque, and the sidebar keeps its own style untouched.
    QTest::newRow("header at 0.999: own style") << PanelStyle(std::nullopt, 0.999) << sidebar;
    // A tinted header replaces the sidebar style wholesale, tint and opacity both.
    QTest::newRow("tinted header stands for all")
        << PanelStyle(QStringLiteral("#010203"), 0.8) << PanelStyle(QStringLiteral("#010203"), 0.8);
    // The tint is not parsed for this decision: any tint text, even "nope", makes the header stand
    // for all panels.
    QTest::newRow("unparsable header tint still stands for all")
        << PanelStyle(QStringLiteral("nope"), 1.0) << PanelStyle(QStringLiteral("nope"), 1.0);
}

void TestThemeColors::effectiveStyle() {
    QFETCH(PanelStyle, header);
    QFETCH(PanelStyle, sidebarExpected);
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setSidebar(PanelStyle(QStringLiteral("#333B47"), 1.0));
    t.setHeader(header);
    QCOMPARE(t.effectiveStyle(Panel::Sidebar), sidebarExpected);
    // The header's own effective style is exactly what was set, in every row.
    QCOMPARE(t.effectiveStyle(Panel::Header), header);
    QCOMPARE(t.opacity(Panel::Header), header.opacity);
}

void TestThemeColors::headerOverride_data() {
    QTest::addColumn<PanelStyle>("header");
    QTest::addColumn<bool>("overrides");
    QTest::newRow("untinted opaque") << PanelStyle() << false;
    // The threshold sits at 0.999: 0.9989 is below it and overrides, while 0.999 does not.
    QTest::newRow("0.9989") << PanelStyle(std::nullopt, 0.9989) << true;
    QTest::newRow("0.999") << PanelStyle(std::nullopt, 0.999) << false;
    QTest::newRow("unparsable tint") << PanelStyle(QStringLiteral("x"), 1.0) << true;
}

void TestThemeColors::headerOverride() {
    QFETCH(PanelStyle, header);
    QFETCH(bool, overrides);
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Setting the header through setStyle must give the same override decision as setHeader.
    t.setStyle(header, Panel::Header);
    QCOMPARE(t.headerOverridesPanels(), overrides);
}

void TestThemeColors::densityMetrics() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const QList<double> comfortable{t.spacingXXS(), t.spacingXS(),     t.spacingS(), t.spacingM(),
                                    t.rowHeight(),  t.controlHeight(), t.barHeight()};
    // A fresh theme is at comfortable density: spacings 4, 8, 12, 16 and heights 42, 32, 56.
    QCOMPARE(comfortable, (QList<double>{4, 8, 12, 16, 42, 32, 56}));
    t.setDensity(Density::Compact);
    const QList<double> compact{t.spacingXXS(), t.spacingXS(),     t.spacingS(), t.spacingM(),
                                t.rowHeight(),  t.controlHeight(), t.barHeight()};
    // Compact lowers the spacings by 2, 2, 2 and 4 and the three heights by 8, 6 and 8.
    QCOMPARE(compact, (QList<double>{2, 6, 10, 12, 34, 26, 48}));
}

void TestThemeColors::tintAlpha() {
    // All four pairs fit 0.95 minus half the opacity: 1.0 gives 0.45, 0.85 gives 0.525, 0.7 gives
    // 0.6 and 0 gives 0.95.
    QVERIFY(std::abs(AppTheme::tintAlpha(1.0) - 0.45) < 1e-12);
    QVERIFY(std::abs(AppTheme::tintAlpha(0.85) - 0.525) < 1e-12);
    QVERIFY(std::abs(AppTheme::tintAlpha(0.0) - 0.95) < 1e-12);
    QVERIFY(std::abs(AppTheme::tintAlpha(0.7) - 0.6) < 1e-12);
    QCOMPARE(AppTheme::defaultRoleHexes().value(QStringLiteral("idle")).toString(), QStringLiteral("#8E8E93"));
    // Six panel tint presets are offered.
    QCOMPARE(AppTheme::panelTintPresetList().size(), 6);
}

QTEST_MAIN(TestThemeColors)
#include "tst_theme_colors.moc"
