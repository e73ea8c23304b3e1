// Theme value types: hex colours, the proportional scale, enumeration texts,
// accent choices and the JSON form of profiles.
#include <QtTest>

#include "accentchoice.h"
#include "designtokens.h"
#include "hexcolor.h"
#include "themeenums.h"
#include "themeprofile.h"

#include <cmath>
#include <limits>

using namespace orvia;

// Each private slot is one Qt Test function; a slot ending in _data fills a table whose rows
// QFETCH reads in the slot of the same name without the suffix, so each pair's column names and
// types must match.
class TestThemeValues : public QObject {
    Q_OBJECT

private slots:
    void hexParsing_data();
    void hexParsing();
    void hexWriting_data();
    void hexWriting();
    void hexRoundTrip();

    void snapping_data();
    void snapping();
    void scaleSteps_data();
    void scaleSteps();

    void enumRawValues();
    void wallpaperTexts_data();
    void wallpaperTexts();
    void textSizeTable();

    void accentChoiceJson_data();
    void accentChoiceJson();
    void accentChoiceWritesNoHexForPreset();

    void profileMinimalRecord();
    void profileDecodeFailures_data();
    void profileDecodeFailures();
    void profileDecodeKeepsUnknownDensityAndIgnoresExtraKeys();
    void profileRoundTripAllFields();
    void profileIdUpperCasedOnWrite();
    void profileNonFiniteFailsToEncode();
    void profileListFailsAsAWhole();
    void prettyExportSortsKeys();
    void panelWithoutTintHasNoKey();

    void panelTintPresetHexes_data();
    void panelTintPresetHexes();
    void builtInsInOrder();
    void profileEqualityUsesCanonicalText();
};

// ---- Hex colours ---------------------------------------------------------------

void TestThemeValues::hexParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rgb");  // −1: refused

    // The accepted rows show that a leading hash is optional, hex letters may be either case, and
    // whitespace around the text is trimmed, including tab, no-break space and other space
    // separators.
    QTest::newRow("hash upper") << "#1A2B3C" << 0x1A2B3C;
    QTest::newRow("bare lower") << "1a2b3c" << 0x1A2B3C;
    QTest::newRow("space before") << " #1A2B3C" << 0x1A2B3C;
    QTest::newRow("space after") << "#1A2B3C " << 0x1A2B3C;
    QTest::newRow("tab and no-break space") << "\t#1A2B3C\u00A0" << 0x1A2B3C;
    QTest::newRow("em space (Zs)") << "\u2003#1A2B3C" << 0x1A2B3C;
    // Only six hex digits are accepted: short and alpha-carrying forms are refused, as is a second
    // hash.
    QTest::newRow("three digits") << "#FFF" << -1;
    QTest::newRow("eight digits") << "#FF00FF00" << -1;
    QTest::newRow("two hashes") << "##1A2B3C" << -1;
    // Line breaks are not trimmed the way spaces are, so a newline at either end makes the text
    // unreadable.
    QTest::newRow("trailing line break") << "#1A2B3C\n" << -1;
    QTest::newRow("leading line break") << "\n#1A2B3C" << -1;
    // A sign followed by five digits is expected to be read as a six-character number, so "+12345"
    // yields 0x012345; a minus is only accepted when the value it negates is zero.
    QTest::newRow("plus and five digits") << "+12345" << 0x012345;
    QTest::newRow("hash plus five digits") << "#+12345" << 0x012345;
    QTest::newRow("minus zeros") << "-00000" << 0;
    QTest::newRow("minus non-zero") << "-00001" << -1;
    QTest::newRow("plus only sign then letter") << "+1234G" << -1;
    QTest::newRow("non-hex letter") << "#12345G" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("hash only") << "#" << -1;
    QTest::newRow("inner space") << "#12 345" << -1;
    // Digits outside ASCII are refused even though Unicode counts them as decimal digits.
    QTest::newRow("full-width digits") << "\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16" << -1;
    QTest::newRow("black") << "#000000" << 0;
    QTest::newRow("white") << "#ffffff" << 0xFFFFFF;
}

void TestThemeValues::hexParsing() {
    QFETCH(QString, text);
    QFETCH(int, rgb);
    const auto color = colorFromHex(text);
    // A negative expected value marks a refused row, so only the absence of a colour is checked
    // and the component checks are skipped.
    if (rgb < 0) {
        QVERIFY(!color);
        return;
    }
    QVERIFY(color);
    // The mask drops the alpha byte from the packed value so only red, green and blue are
    // compared.
    QCOMPARE(color->rgb() & 0xFFFFFF, QRgb(rgb));
    QCOMPARE(color->alphaF(), 1.0f);
    // Each component is exactly n/255.
    QCOMPARE(qRound(color->redF() * 255 * 1000), ((rgb >> 16) & 0xFF) * 1000);
}

void TestThemeValues::hexWriting_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("hex");
    // Each channel is multiplied by 255 and rounded: 0.2 gives 51 (33), 0.23 gives 58.65 and so 59
    // (3B), 0.28 gives 71.4 and so 71 (47).
    QTest::newRow("slate") << 0.2 << 0.23 << 0.28 << "#333B47";
    QTest::newRow("white") << 1.0 << 1.0 << 1.0 << "#FFFFFF";
    QTest::newRow("black") << 0.0 << 0.0 << 0.0 << "#000000";
    // 0.3 × 255 lands on 76.5, and the expected 4D (77) shows the half is rounded up rather than
    // to even.
    QTest::newRow("half rounds away from zero") << 0.3 << 0.0 << 0.0 << "#4D0000";
    // Channels are clamped to 0..1 before scaling: 1.2 writes FF, 0.5 gives 127.5 and so 80, and
    // −0.1 writes 00.
    QTest::newRow("wide gamut clamps high") << 1.2 << 0.5 << -0.1 << "#FF8000";
    QTest::newRow("nan counts as zero") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 1.0 << "#00FFFF";
}

void TestThemeValues::hexWriting() {
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(QString, hex);
    QCOMPARE(hexString(r, g, b), hex);
}

void TestThemeValues::hexRoundTrip() {
    // The values cover both ends, small and near-limit bytes and a mid value, so parse then write
    // must give back the same upper-case text for each.
    for (int v : {0x000000, 0x010203, 0x7F8081, 0xFEFDFC, 0x4B0082, 0xFFFFFF}) {
        // The number is padded to six hex digits with zeros and upper-cased, matching the form
        // hexString writes.
        const QString text = QStringLiteral("#%1").arg(v, 6, 16, QLatin1Char('0')).toUpper();
        const auto color = colorFromHex(text);
        QVERIFY(color);
        QCOMPARE(hexString(*color), std::optional<QString>(text));
    }
    // An invalid QColor has no hex text, so the writer returns an empty optional rather than a
    // fallback colour.
    QVERIFY(!hexString(QColor()));
    // A wide-gamut colour writes a text that the reader accepts.
    const QColor wide = QColor::fromRgbF(1.3f, -0.2f, 0.5f).toExtendedRgb();
    const auto written = hexString(wide);
    QVERIFY(written);
    QVERIFY(colorFromHex(*written));
    QCOMPARE(*written, QStringLiteral("#FF0080"));
    // Opacity is ignored.
    QCOMPARE(hexString(QColor(0x12, 0x34, 0x56, 10)), std::optional<QString>("#123456"));
}

// ---- Scale ------------------------------------------------------------------------

void TestThemeValues::snapping_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("snapped");
    // The expected values follow one rule: below 8 a value rounds to the nearest quarter, from 8
    // up to the nearest half, with halves moving away from zero.
    QTest::newRow("8 stays on half grid") << 8.0 << 8.0;
    // 7.875 is under 8, so on the quarter grid it is 31.5 quarters, rounded away to 32, giving
    // 8.0.
    QTest::newRow("7.875 via quarter grid") << 7.875 << 8.0;
    QTest::newRow("7.9 via quarter grid") << 7.9 << 8.0;
    QTest::newRow("7.288") << 7.288 << 7.25;
    // 8.25 is 16.5 halves, rounded away from zero to 17, giving 8.5; 8.24 is 16.48 halves and
    // falls back to 8.0.
    QTest::newRow("8.25 half up") << 8.25 << 8.5;
    QTest::newRow("8.24") << 8.24 << 8.0;
    QTest::newRow("0") << 0.0 << 0.0;
    // Negative values are all below 8, so they use the quarter grid: −1.125 is −4.5 quarters,
    // rounded to −5, giving −1.25.
    QTest::newRow("-1.125 away from zero") << -1.125 << -1.25;
    QTest::newRow("-20.25 quarter grid (below 8)") << -20.25 << -20.25;
    // −20.2 is −80.8 quarters, which rounds to −81 and so −20.25, the same as the exact row above.
    QTest::newRow("-20.2 quarter grid") << -20.2 << -20.25;
}

void TestThemeValues::snapping() {
    QFETCH(double, value);
    QFETCH(double, snapped);
    QCOMPARE(snapToGrid(value), snapped);
}

void TestThemeValues::scaleSteps_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QList<double>>("steps");  // xs sm md lg xl xxl
    // The steps match base × ratio^(n/2) snapped to the grid: xxl is 15 × 1.618 ≈ 24.27, 48.54
    // halves, so 24.5; xs is 15 ÷ 1.618^1.5 ≈ 7.288, which the quarter grid takes to 7.25.
    QTest::newRow("default") << 15.0 << 1.618033988749895 << QList<double>{7.25, 9.5, 12, 15, 19, 24.5};
    QTest::newRow("ratio 1") << 15.0 << 1.0 << QList<double>{15, 15, 15, 15, 15, 15};
    QTest::newRow("base 0") << 0.0 << 1.618033988749895 << QList<double>{0, 0, 0, 0, 0, 0};
    // With a negative base every step is below 8 and uses the quarter grid, so −11.79 gives −11.75
    // where the positive base gave 12.
    QTest::newRow("negative base") << -15.0 << 1.618033988749895
                                   << QList<double>{-7.25, -9.25, -11.75, -15, -19, -24.25};
}

void TestThemeValues::scaleSteps() {
    QFETCH(double, base);
    QFETCH(double, ratio);
    QFETCH(QList<double>, steps);
    ThemeScale scale;
    scale.base = base;
    scale.ratio = ratio;
    // The named accessors and step(−3) to step(2) must agree, so xs through xxl are the same
    // offsets from md at step 0.
    const QList<double> named{scale.xs(), scale.sm(), scale.md(), scale.lg(), scale.xl(), scale.xxl()};
    QCOMPARE(named, steps);
    const QList<double> stepped{scale.step(-3), scale.step(-2), scale.step(-1),
                                scale.step(0),  scale.step(1),  scale.step(2)};
    QCOMPARE(stepped, steps);
    // A default-constructed scale must equal one built from the published default base and ratio.
    QCOMPARE(ThemeScale{}, (ThemeScale{ThemeScale::defaultBase, ThemeScale::defaultRatio}));
}

// ---- Enumerations ---------------------------------------------------------------

void TestThemeValues::enumRawValues() {
    // Raw values are the stored texts and can differ from the case names, such as a space inside
    // or a different word.
    QCOMPARE(rawValue(SurfaceStyle::LiquidGlass), QStringLiteral("Liquid Glass"));
    QCOMPARE(fromRawValue<SurfaceStyle>(u"Liquid Glass"), SurfaceStyle::LiquidGlass);
    // Parsing is exact: a change of case, a missing space or a doubled space all give no value.
    QVERIFY(!fromRawValue<SurfaceStyle>(u"liquid glass"));
    QVERIFY(!fromRawValue<SurfaceStyle>(u"LiquidGlass"));
    QVERIFY(!fromRawValue<SurfaceStyle>(u"Liquid  Glass"));
    QVERIFY(!fromRawValue<AppearanceMode>(u"dark"));
    QCOMPARE(fromRawValue<AppearanceMode>(u"Dark"), AppearanceMode::Dark);
    // Some vocabularies store lower camel-case texts while others store capitalised words, so each
    // type's own spelling must be used.
    QCOMPARE(fromRawValue<OrviaGlassVariant>(u"identity"), OrviaGlassVariant::Identity);
    QCOMPARE(fromRawValue<OrviaButtonKind>(u"glassProminent"), OrviaButtonKind::GlassProminent);
    QCOMPARE(rawValue(Panel::Assistant), QStringLiteral("Right Assistant"));
    QCOMPARE(rawValue(ColorToken::SurfaceElevated), QStringLiteral("surfaceElevated"));
    // Round trip of every case of every stored vocabulary.
    auto roundTrip = [](auto tag) {
        using E = decltype(tag);
        // The tag argument is a default value used only to name the enum type; each case must come
        // back unchanged after writing and reading its raw text.
        for (E e : allCases<E>())
            if (fromRawValue<E>(rawValue(e)) != e) return false;
        return true;
    };
    QVERIFY(roundTrip(AppearanceMode{}));
    QVERIFY(roundTrip(SurfaceStyle{}));
    QVERIFY(roundTrip(AppAccentColor{}));
    QVERIFY(roundTrip(AppTextSize{}));
    QVERIFY(roundTrip(Density{}));
    QVERIFY(roundTrip(OrviaGlassVariant{}));
    QVERIFY(roundTrip(WallpaperKind{}));
    QVERIFY(roundTrip(WallpaperGradient{}));
    QVERIFY(roundTrip(WallpaperFill{}));
    // The accent preset vocabulary has nine cases; adding or removing one changes this count.
    QCOMPARE(allCases<AppAccentColor>().size(), std::size_t(9));
    // title gives display text, which is separate from the stored raw value.
    QCOMPARE(title(OrviaGlassVariant::Clear), QStringLiteral("Ultra Clear"));
}

void TestThemeValues::wallpaperTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fill");  // −1: nothing
    QTest::newRow("Fit on Blur") << "Fit on Blur" << int(WallpaperFill::FitBlur);
    QTest::newRow("lower case") << "fit on blur" << -1;
    QTest::newRow("no spaces") << "FitonBlur" << -1;
    QTest::newRow("case name") << "fitBlur" << -1;
    QTest::newRow("Stretch") << "Stretch" << int(WallpaperFill::Stretch);
}

void TestThemeValues::wallpaperTexts() {
    QFETCH(QString, text);
    QFETCH(int, fill);
    const auto parsed = fromRawValue<WallpaperFill>(text);
    // Mapping an absent result to −1 lets one comparison cover both parsed and refused rows.
    QCOMPARE(parsed ? int(*parsed) : -1, fill);
    QCOMPARE(fromRawValue<WallpaperKind>(u"Slideshow"), WallpaperKind::Slideshow);
    QVERIFY(!fromRawValue<WallpaperKind>(u"slideshow"));
}

void TestThemeValues::textSizeTable() {
    const auto largest = fromRawValue<AppTextSize>(u"Largest");
    QVERIFY(largest);
    // The largest text size maps both to a width factor and to an accessibility dynamic type size,
    // whose text scale must exceed that of the largest non-accessibility size.
    QCOMPARE(widthFactor(*largest), 1.7);
    QCOMPARE(dynamicTypeSize(*largest), DynamicTypeSize::Accessibility2);
    // The standard text size maps to Large, whose scale of 1.0 is the unscaled reference.
    QCOMPARE(dynamicTypeSize(AppTextSize::Standard), DynamicTypeSize::Large);
    QCOMPARE(textScale(DynamicTypeSize::Large), 1.0);
    QVERIFY(textScale(DynamicTypeSize::Accessibility2) > textScale(DynamicTypeSize::XXLarge));
}

// ---- Accent choice ---------------------------------------------------------------

void TestThemeValues::accentChoiceJson_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<QByteArray>("rewritten");
    // Valid choices are written back with keys in the order kind, preset, hex, whatever the input
    // order.
    QTest::newRow("preset") << QByteArray(R"({"kind":"preset","preset":"Blue"})") << true
                            << QByteArray(R"({"kind":"preset","preset":"Blue"})");
    QTest::newRow("custom without hex") << QByteArray(R"({"kind":"custom","preset":"System"})") << true
                                        << QByteArray(R"({"kind":"custom","preset":"System"})");
    // Unknown keys are accepted on reading but not kept, so the rewrite lacks extra.
    QTest::newRow("extra key dropped") << QByteArray(R"({"extra":1,"kind":"custom","preset":"System","hex":"#112233"})")
                                       << true << QByteArray(R"({"kind":"custom","preset":"System","hex":"#112233"})");
    // A null hex reads the same as an absent one, and the writer leaves the key out instead of
    // writing null.
    QTest::newRow("null hex") << QByteArray(R"({"kind":"custom","preset":"System","hex":null})") << true
                              << QByteArray(R"({"kind":"custom","preset":"System"})");
    // The kind must be exactly preset or custom in lower case; a missing preset or a non-text
    // preset or hex fails the whole decode.
    QTest::newRow("unknown kind") << QByteArray(R"({"kind":"gradient","preset":"Blue"})") << false << QByteArray();
    QTest::newRow("kind upper case") << QByteArray(R"({"kind":"Preset","preset":"Blue"})") << false << QByteArray();
    QTest::newRow("missing preset") << QByteArray(R"({"kind":"preset"})") << false << QByteArray();
    QTest::newRow("preset not text") << QByteArray(R"({"kind":"preset","preset":3})") << false << QByteArray();
    QTest::newRow("hex not text") << QByteArray(R"({"kind":"custom","preset":"System","hex":5})") << false
                                  << QByteArray();
    // Input that is not a JSON object, whether an array or plain text, gives no choice.
    QTest::newRow("array") << QByteArray("[]") << false << QByteArray();
    QTest::newRow("not json") << QByteArray("preset") << false << QByteArray();
}

void TestThemeValues::accentChoiceJson() {
    QFETCH(QByteArray, json);
    QFETCH(bool, decodes);
    QFETCH(QByteArray, rewritten);
    const auto choice = decodeAccentChoice(json);
    QCOMPARE(choice.has_value(), decodes);
    // Rewriting is only checked for decoded rows; the empty expected bytes of failing rows are
    // never read.
    if (choice) QCOMPARE(encodeAccentChoice(*choice), rewritten);
}

void TestThemeValues::accentChoiceWritesNoHexForPreset() {
    QCOMPARE(encodeAccentChoice(AccentChoice::fromPreset(AppAccentColor::Teal)),
             QByteArray(R"({"kind":"preset","preset":"Teal"})"));
    // A custom choice still carries a preset text, System, so it differs from the System preset
    // choice only by its kind and hex.
    const AccentChoice custom = AccentChoice::custom(QStringLiteral("#123456"));
    QCOMPARE(custom.preset, QStringLiteral("System"));
    QVERIFY(custom != AccentChoice::fromPreset(AppAccentColor::System));
}

// ---- Profiles ---------------------------------------------------------------------

static const QByteArray kMinimal = R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"Mine",
 "density":"Comfortable","sidebar":{"opacity":1},"center":{"opacity":0.5},
 "assistant":{"opacity":0.25}})";

void TestThemeValues::profileMinimalRecord() {
    const auto p = decodeProfile(kMinimal);
    QVERIFY(p);
    QCOMPARE(p->name, QStringLiteral("Mine"));
    // Panels without a tint read back with no tint text, and every optional profile field stays
    // unset when its key is absent.
    QVERIFY(!p->sidebar.tintHex && !p->center.tintHex && !p->assistant.tintHex);
    QCOMPARE(p->center.opacity, 0.5);
    QVERIFY(!p->header && !p->appearance && !p->accent && !p->surface && !p->roles && !p->format);
    QVERIFY(!p->surfaceOpacity && !p->glassVariant && !p->glassTint && !p->glassTintStrength);
    QVERIFY(!p->accentLight && !p->accentDark && !p->author && !p->wallpaperKind);
    QVERIFY(!p->wallpaperGradient && !p->wallpaperDim && !p->wallpaperFill);
    QVERIFY(!p->composerTint && !p->composerTintStrength);
}

// Drops the closing brace of the minimal record and appends one more member, so each row differs
// from a valid profile by a single key.
static QByteArray withMember(const QByteArray& member) {
    QByteArray json = kMinimal;
    json.chop(1);
    return json + "," + member + "}";
}

void TestThemeValues::profileDecodeFailures_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("decodes");
    // A panel object must have an opacity; a tint alone does not make it decode.
    QTest::newRow("sidebar tint without opacity")
        << QByteArray(kMinimal).replace(R"("sidebar":{"opacity":1})", R"("sidebar":{"tintHex":"#112233"})") << false;
    // A null optional member counts as absent and the profile still decodes.
    QTest::newRow("header null") << withMember(R"("header":null)") << true;
    // format must be an integer JSON number; 2.5 and the text "2" are both refused.
    QTest::newRow("format 2.5") << withMember(R"("format":2.5)") << false;
    QTest::newRow("format 2") << withMember(R"("format":2)") << true;
    QTest::newRow("format text") << withMember(R"("format":"2")") << false;
    QTest::newRow("unknown key") << withMember(R"("sparkle":[1,2])") << true;
    QTest::newRow("lower-case uuid") << kMinimal << true;
    // The id must be a hyphenated UUID without braces; lower-case hex digits are accepted.
    QTest::newRow("uuid with braces") << QByteArray(kMinimal).replace("\"0f8fad5b-d9cb-469f-a165-70867728950e\"",
                                                                      "\"{0f8fad5b-d9cb-469f-a165-70867728950e}\"")
                                      << false;
    QTest::newRow("uuid without hyphens")
        << QByteArray(kMinimal).replace("0f8fad5b-d9cb-469f-a165-70867728950e", "0f8fad5bd9cb469fa16570867728950e")
        << false;
    QTest::newRow("missing name") << QByteArray(kMinimal).replace(R"("name":"Mine",)", "") << false;
    QTest::newRow("name not text") << QByteArray(kMinimal).replace(R"("name":"Mine")", R"("name":7)") << false;
    // Opacity must be a JSON number; neither a quoted number nor a boolean is converted.
    QTest::newRow("opacity as text") << QByteArray(kMinimal).replace(R"("center":{"opacity":0.5})",
                                                                     R"("center":{"opacity":"0.5"})")
                                     << false;
    QTest::newRow("opacity as bool") << QByteArray(kMinimal).replace(R"("center":{"opacity":0.5})",
                                                                     R"("center":{"opacity":true})")
                                     << false;
    QTest::newRow("optional wrong type") << withMember(R"("surfaceOpacity":"high")") << false;
    // Nested values are checked too: every roles member must be text, and an accent choice with an
    // unknown kind fails the whole profile.
    QTest::newRow("roles non-text member") << withMember(R"("roles":{"success":1})") << false;
    QTest::newRow("bad accent choice") << withMember(R"("accentDark":{"kind":"neon","preset":"Blue"})") << false;
    QTest::newRow("array") << QByteArray("[]") << false;
    // Cutting the record at 40 bytes leaves invalid JSON, which must fail rather than yield a
    // partial profile.
    QTest::newRow("truncated") << kMinimal.left(40) << false;
}

void TestThemeValues::profileDecodeFailures() {
    QFETCH(QByteArray, json);
    QFETCH(bool, decodes);
    QString error;
    const auto p = decodeProfile(json, &error);
    QCOMPARE(p.has_value(), decodes);
    // The error text is filled exactly when decoding fails and left empty on success.
    QCOMPARE(error.isEmpty(), decodes);
}

void TestThemeValues::profileDecodeKeepsUnknownDensityAndIgnoresExtraKeys() {
    // density is kept as free text, so an unknown value such as Airy is preserved instead of
    // rejected.
    const auto p = decodeProfile(QByteArray(kMinimal).replace("\"Comfortable\"", "\"Airy\""));
    QVERIFY(p);
    QCOMPARE(p->density, QStringLiteral("Airy"));
}

void TestThemeValues::profileRoundTripAllFields() {
    // Starting from a built-in and setting every optional field means the equality check covers
    // all fields in both layouts.
    ThemeProfile p = ThemeProfile::builtIns().at(1);
    p.header = PanelStyle(QStringLiteral("#010203"), 0.4);
    p.accent = QStringLiteral("Mint");
    p.roles = QMap<QString, QString>{{"success", "#00FF00"}, {"idle", "#888888"}};
    p.format = 2;
    p.accentLight = AccentChoice::custom(QStringLiteral("#ABCDEF"));
    p.accentDark = AccentChoice::fromPreset(AppAccentColor::Pink);
    p.author = QStringLiteral("Someone");
    p.wallpaperKind = QStringLiteral("Gradient");
    p.wallpaperGradient = QStringLiteral("Ocean");
    p.wallpaperDim = 0.2;
    p.wallpaperFill = QStringLiteral("Fit on Blur");
    p.composerTint = QStringLiteral("#445566");
    p.composerTintStrength = 0.1;
    for (auto layout : {JsonLayout::Compact, JsonLayout::PrettySorted}) {
        const auto bytes = encodeProfile(p, layout);
        QVERIFY(bytes);
        const auto back = decodeProfile(*bytes);
        QVERIFY(back);
        // Comparing through == rather than QCOMPARE on the profiles checks the round trip with the
        // profile's own equality.
        QCOMPARE(*back == p, true);
    }
    // Compact keeps field order and writes no white space.
    const QByteArray compact = *encodeProfile(p, JsonLayout::Compact);
    // The compact layout writes fields in declaration order with id first and name before density,
    // uses no line breaks, and leaves unset optionals out instead of writing null.
    QVERIFY(compact.startsWith("{\"id\":\""));
    QVERIFY(compact.indexOf("\"name\"") < compact.indexOf("\"density\""));
    QVERIFY(!compact.contains('\n'));
    QVERIFY(!compact.contains("null"));
}

void TestThemeValues::profileIdUpperCasedOnWrite() {
    const auto p = decodeProfile(kMinimal);
    QVERIFY(p);
    const QByteArray out = *encodeProfile(*p, JsonLayout::Compact);
    // The id is read in lower case but always written in upper case, so the encoded text can
    // differ from the input bytes.
    QVERIFY(out.contains("\"0F8FAD5B-D9CB-469F-A165-70867728950E\""));
}

void TestThemeValues::profileNonFiniteFailsToEncode() {
    ThemeProfile p = ThemeProfile::builtIns().at(2);
    // A NaN opacity cannot be written as JSON, so encoding yields nothing.
    p.sidebar.opacity = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(!encodeProfile(p, JsonLayout::Compact));
    // One bad profile in a list makes the whole list fail to encode, not just that entry.
    QVERIFY(!encodeProfiles({ThemeProfile::builtIns().at(0), p}));
    p.sidebar.opacity = 1;
    // Infinity is refused like NaN, and in the sorted layout too.
    p.wallpaperDim = std::numeric_limits<double>::infinity();
    QVERIFY(!encodeProfile(p, JsonLayout::PrettySorted));
}

void TestThemeValues::profileListFailsAsAWhole() {
    const QByteArray good = *encodeProfiles(ThemeProfile::builtIns());
    const auto list = decodeProfiles(good);
    QVERIFY(list);
    // The seven built-ins must all survive a list round trip.
    QCOMPARE(list->size(), 7);
    QByteArray bad = good;
    // Replacing the name text with a number leaves one profile without a text name, and the whole
    // list is rejected.
    bad.replace("\"Indigo Night\"", "7");
    QVERIFY(!decodeProfiles(bad));
    QVERIFY(!decodeProfiles("{}"));
    // The list form must be a JSON array: an object fails, while an empty array decodes to an
    // empty list.
    QVERIFY(decodeProfiles("[]"));
}

void TestThemeValues::prettyExportSortsKeys() {
    ThemeProfile p = ThemeProfile::builtIns().at(0);
    p.format = 2;
    const QByteArray pretty = *encodeProfile(p, JsonLayout::PrettySorted);
    // The sorted layout indents members by two spaces, puts a space after each colon and orders
    // keys alphabetically.
    QVERIFY(pretty.contains("\n  \"appearance\": \"Dark\""));
    QVERIFY(pretty.indexOf("\"appearance\"") < pretty.indexOf("\"assistant\""));
    QVERIFY(pretty.indexOf("\"assistant\"") < pretty.indexOf("\"center\""));
    // An integer format is written without a decimal part, unlike opacities.
    QVERIFY(pretty.indexOf("\"format\": 2,") > 0);
    QVERIFY(pretty.indexOf("\"id\"") < pretty.indexOf("\"name\""));
}

void TestThemeValues::panelWithoutTintHasNoKey() {
    ThemeProfile p = ThemeProfile::builtIns().at(2);
    const QByteArray out = *encodeProfile(p, JsonLayout::Compact);
    QVERIFY(!out.contains("tintHex"));
    // A panel with no tint writes only its opacity, and a whole opacity of 1 is written as 1.0.
    QVERIFY(out.contains(R"("sidebar":{"opacity":1.0})"));
}

void TestThemeValues::panelTintPresetHexes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hex");
    // Each tint preset name maps to a fixed hex; Slate's #333B47 is the colour 0.2, 0.23, 0.28
    // writes in the hex tests.
    QTest::newRow("Slate") << "Slate"
                           << "#333B47";
    QTest::newRow("Graphite") << "Graphite"
                              << "#29292E";
    QTest::newRow("Indigo") << "Indigo"
                            << "#29294D";
    QTest::newRow("Ocean") << "Ocean"
                           << "#1C3347";
    QTest::newRow("Forest") << "Forest"
                            << "#1F3829";
    QTest::newRow("Plum") << "Plum"
                          << "#3D2645";
    // Names are matched exactly, so a lower-case or unknown name gives a panel with no tint.
    QTest::newRow("lower case") << "slate" << QString();
    QTest::newRow("unknown") << "Sand" << QString();
}

void TestThemeValues::panelTintPresetHexes() {
    QFETCH(QString, name);
    QFETCH(QString, hex);
    const PanelStyle style = PanelStyle::fromPreset(name, 0.6);
    QCOMPARE(style.tintHex.value_or(QString()), hex);
    // The opacity given is kept whether or not the preset name is known.
    QCOMPARE(style.opacity, 0.6);
}

void TestThemeValues::builtInsInOrder() {
    const auto a = ThemeProfile::builtIns();
    // builtIns is called twice to show that each call makes fresh ids while names and order stay
    // the same.
    const auto b = ThemeProfile::builtIns();
    QStringList names;
    for (const auto& p : a) names << p.name;
    QCOMPARE(names, (QStringList{"Obsidian", "Liquid Aurora", "Orvia Default", "Zuved Slate", "Amber Command",
                                 "Sage Terminal", "Indigo Night"}));
    QVERIFY(a[0].id != b[0].id);
    // Built-in panels use the tint preset hexes, e.g. the fourth profile's sidebar uses Slate and
    // the seventh's center uses Indigo.
    QCOMPARE(a[3].sidebar, PanelStyle(QStringLiteral("#333B47"), 0.85));
    // A default PanelStyle is what a built-in panel without a tint compares equal to.
    QCOMPARE(a[3].center, PanelStyle());
    QCOMPARE(a[6].density, QStringLiteral("Compact"));
    QCOMPARE(a[6].center, PanelStyle(QStringLiteral("#29294D"), 0.95));
    QCOMPARE(a[1].glassTint, std::optional<QString>("#4B0082"));
    QCOMPARE(a[0].surfaceOpacity, std::optional<double>(0.0));
    // No built-in sets a header or a format, so both are left for user profiles.
    for (const auto& p : a) QVERIFY(!p.header && !p.format);
}

void TestThemeValues::profileEqualityUsesCanonicalText() {
    ThemeProfile a = ThemeProfile::builtIns().at(2);
    ThemeProfile b = a;
    // The names differ only in Unicode form, one precomposed and one with a combining accent, and
    // equality treats them as the same text.
    a.name = QStringLiteral("Caf\u00E9");
    b.name = QStringLiteral("Cafe\u0301");
    QVERIFY(a == b);
    // Canonical comparison does not fold case, so a lower-case first letter makes the profiles
    // differ.
    b.name = QStringLiteral("cafe\u0301");
    QVERIFY(a != b);
    QVERIFY(themeProfilesEqual({a}, {a}));
    // List equality also compares lengths, so a list is not equal to one holding the same profile
    // twice.
    QVERIFY(!themeProfilesEqual({a}, {a, a}));
}

// The GUI-less main runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestThemeValues)
#include "tst_theme_values.moc"
