// Theme settings store: how each stored value loads, what each assignment
// writes and whom it notifies, and the values computed from the settings.
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <limits>

#include "hexcolor.h"
#include "platformcolors.h"
#include "tst_theme_fixture.h"

using namespace orvia;
using orvia::testing::ThemeFixture;

Q_DECLARE_METATYPE(std::optional<QString>)

class TestThemeStore : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate test locations, so a run never reads or writes
    // the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each _data function fills a table, and Qt Test runs the slot of the same name once for each
    // row.
    void loadRules_data();
    void loadRules();
    void defaultsWithNoKeys();
    void accentKeys_data();
    void accentKeys();

    // These assignment tests check two things apart: whether the key is written, and whether the
    // change signal fires.
    void unchangedAssignmentRewritesWithoutNotifying();
    void changedAssignmentNotifiesOnce();
    void nanAlwaysCountsAsChange();
    void optionalTextsWrite();
    void enumerationsWriteRawText();
    void accentColorResetsBothAccents();
    void stateRecordedOnEveryLookChange();
    void stateNotWrittenWhenItCannotBeEncoded();
    void editStyleAlwaysNotifies();
    void outOfRangeEnumerationIgnored();

    // These computed-value tests read colours and scales built from several settings at once, not
    // from single keys.
    void glassTintColor_data();
    void glassTintColor();
    void composerTintColor();
    void roleColorsFallBack();
    void scaleFollowsSettings();
};

// ---- Loading ----------------------------------------------------------------------

void TestThemeStore::loadRules_data() {
    // The key is written into the fixture's store before the theme starts, so the value must come
    // from loading.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");  // invalid: key absent
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");  // invalid: none

    // A default QVariant is invalid. In the "stored" column it means no key is written; in the
    // "expected" column it means the property should yield no value.
    const QVariant absent;
    // Builds one row. The names are plain ASCII, so Latin-1 conversion keeps them exact.
    auto row = [](const char* name, const char* key, QVariant stored, const char* property, QVariant expected) {
        QTest::newRow(name) << QString::fromLatin1(key) << stored << QString::fromLatin1(property) << expected;
    };
    row("appearance absent", "theme.appearance", absent, "appearance", int(AppearanceMode::System));
    row("appearance Dark", "theme.appearance", "Dark", "appearance", int(AppearanceMode::Dark));
    // Appearance text is matched exactly. "Dark" loads Dark, but "dark" and the number 2 both fall
    // back to System.
    row("appearance dark (case)", "theme.appearance", "dark", "appearance", int(AppearanceMode::System));
    row("appearance number", "theme.appearance", 2, "appearance", int(AppearanceMode::System));
    row("surface Liquid Glass", "theme.surfaceStyle", "Liquid Glass", "surfaceStyle", int(SurfaceStyle::LiquidGlass));
    row("surface lower case", "theme.surfaceStyle", "liquid glass", "surfaceStyle", int(SurfaceStyle::Standard));
    row("text size Largest", "theme.textSize", "Largest", "textSize", int(AppTextSize::Largest));
    row("text size unknown", "theme.textSize", "Huge", "textSize", int(AppTextSize::Standard));
    row("surface opacity absent", "theme.surfaceOpacity", absent, "surfaceOpacity", 0.3);
    row("surface opacity 0", "theme.surfaceOpacity", 0.0, "surfaceOpacity", 0.0);
    // An integer and a Boolean (below) convert numerically: 1 and true both load as 1.0.
    row("surface opacity integer", "theme.surfaceOpacity", 1, "surfaceOpacity", 1.0);
    row("surface opacity numeric text", "theme.surfaceOpacity", "0.5", "surfaceOpacity", 0.5);
    // Non-numeric text and byte data load as 0.0, not as the 0.3 default. Only an absent key gives
    // 0.3.
    row("surface opacity other text", "theme.surfaceOpacity", "lots", "surfaceOpacity", 0.0);
    row("surface opacity Boolean", "theme.surfaceOpacity", true, "surfaceOpacity", 1.0);
    row("surface opacity data", "theme.surfaceOpacity", QByteArray("1"), "surfaceOpacity", 0.0);
    row("scale base absent", "theme.scaleBase", absent, "scaleBase", 15.0);
    row("scale base 20", "theme.scaleBase", 20, "scaleBase", 20.0);
    row("scale ratio absent", "theme.scaleRatio", absent, "scaleRatio", 1.618033988749895);
    row("scale ratio 1.25", "theme.scaleRatio", 1.25, "scaleRatio", 1.25);
    row("button kind absent", "theme.buttonKind", absent, "buttonKind", "glass");
    // Button kind text is kept as stored, even a value like "sparkly". A number is not text, so it
    // falls back to "glass".
    row("button kind unchecked", "theme.buttonKind", "sparkly", "buttonKind", "sparkly");
    row("button kind number", "theme.buttonKind", 3, "buttonKind", "glass");
    row("button size absent", "theme.buttonSize", absent, "buttonSize", "medium");
    row("button size large", "theme.buttonSize", "large", "buttonSize", "large");
    row("button radius absent", "theme.buttonRadius", absent, "buttonRadius", 0.0);
    row("button radius 6", "theme.buttonRadius", 6.0, "buttonRadius", 6.0);
    row("accent colour Teal", "theme.accentColor", "Teal", "accentColor", int(AppAccentColor::Teal));
    row("accent colour teal", "theme.accentColor", "teal", "accentColor", int(AppAccentColor::System));
    // Unlike the other enumerations, the glass variant matches lower-case text: "clear" loads
    // Clear, while "Clear" falls back to Regular.
    row("glass variant clear", "theme.glassVariant", "clear", "glassVariant", int(OrviaGlassVariant::Clear));
    row("glass variant Clear", "theme.glassVariant", "Clear", "glassVariant", int(OrviaGlassVariant::Regular));
    row("glass tint absent", "theme.glassTint", absent, "glassTintHex", absent);
    row("glass tint text", "theme.glassTint", "#112233", "glassTintHex", "#112233");
    // The tint text is kept even when it is not a colour. Parsing happens only when the colour is
    // computed.
    row("glass tint unparsable kept", "theme.glassTint", "teal", "glassTintHex", "teal");
    row("glass tint strength absent", "theme.glassTintStrength", absent, "glassTintStrength", 0.35);
    // A zero strength, as a double or an integer, counts as unset and loads as 0.35. A small
    // non-zero 0.005 is kept.
    row("glass tint strength 0", "theme.glassTintStrength", 0.0, "glassTintStrength", 0.35);
    row("glass tint strength integer 0", "theme.glassTintStrength", 0, "glassTintStrength", 0.35);
    row("glass tint strength 0.005", "theme.glassTintStrength", 0.005, "glassTintStrength", 0.005);
    row("glass tint strength text", "theme.glassTintStrength", "0.6", "glassTintStrength", 0.6);
    // Junk text gives the 0.35 default here, unlike surface opacity, where junk text gives 0.0.
    row("glass tint strength junk", "theme.glassTintStrength", "x", "glassTintStrength", 0.35);
    row("composer tint absent", "chat.composer.glassTintHex", absent, "composerTintHex", absent);
    // Empty composer tint text reads as no tint.
    row("composer tint empty", "chat.composer.glassTintHex", "", "composerTintHex", absent);
    row("composer tint text", "chat.composer.glassTintHex", "#ABCDEF", "composerTintHex", "#ABCDEF");
    row("composer strength absent", "chat.composer.glassTintOpacity", absent, "composerTintStrength", 0.18);
    // A zero composer strength is kept as 0.0, unlike the glass tint strength, which treats zero
    // as unset.
    row("composer strength 0", "chat.composer.glassTintOpacity", 0.0, "composerTintStrength", 0.0);
    row("wallpaper kind Slideshow", "theme.wallpaper.kind", "Slideshow", "wallpaperKind",
        int(WallpaperKind::Slideshow));
    // Wallpaper kind is matched case-sensitively; "slideshow" falls back to None.
    row("wallpaper kind slideshow", "theme.wallpaper.kind", "slideshow", "wallpaperKind", int(WallpaperKind::None));
    row("wallpaper gradient Ocean", "theme.wallpaper.gradient", "Ocean", "wallpaperGradient",
        int(WallpaperGradient::Ocean));
    row("wallpaper gradient absent", "theme.wallpaper.gradient", absent, "wallpaperGradient",
        int(WallpaperGradient::Aurora));
    row("wallpaper path", "theme.wallpaper.path", "/pics/a.png", "wallpaperPath", "/pics/a.png");
    // A number is not text, so the path loads as none.
    row("wallpaper path number", "theme.wallpaper.path", 4, "wallpaperPath", absent);
    row("wallpaper dim absent", "theme.wallpaper.dim", absent, "wallpaperDim", 0.0);
    row("wallpaper dim 0.4", "theme.wallpaper.dim", 0.4, "wallpaperDim", 0.4);
    row("wallpaper fill Fit on Blur", "theme.wallpaper.fill", "Fit on Blur", "wallpaperFill",
        int(WallpaperFill::FitBlur));
    // Fill is matched on its display text "Fit on Blur", not on the enumerator spelling.
    row("wallpaper fill case name", "theme.wallpaper.fill", "fitBlur", "wallpaperFill", int(WallpaperFill::Fill));
    row("wallpaper folder", "theme.wallpaper.folder", "/pics", "wallpaperFolder", "/pics");
    row("interval absent", "theme.wallpaper.interval", absent, "wallpaperInterval", 900.0);
    // Intervals below 30 are rejected and load the 900 default: 29.9 and -100 both give 900.
    row("interval 29.9", "theme.wallpaper.interval", 29.9, "wallpaperInterval", 900.0);
    // 30 is the lowest accepted interval. An integer 45 and the text "60" convert to 45.0 and
    // 60.0.
    row("interval 30", "theme.wallpaper.interval", 30.0, "wallpaperInterval", 30.0);
    row("interval integer 45", "theme.wallpaper.interval", 45, "wallpaperInterval", 45.0);
    row("interval text 60", "theme.wallpaper.interval", "60", "wallpaperInterval", 60.0);
    row("interval negative", "theme.wallpaper.interval", -100.0, "wallpaperInterval", 900.0);
    row("shuffle absent", "theme.wallpaper.shuffle", absent, "wallpaperShuffle", true);
    row("shuffle false", "theme.wallpaper.shuffle", false, "wallpaperShuffle", false);
    // Only a real Boolean loads. The text "no" and the number 0 both leave the default true.
    row("shuffle text", "theme.wallpaper.shuffle", "no", "wallpaperShuffle", true);
    row("shuffle number 0", "theme.wallpaper.shuffle", 0, "wallpaperShuffle", true);
    row("success role", "theme.role.success", "#00FF00", "successHex", "#00FF00");
    row("warning role absent", "theme.role.warning", absent, "warningHex", absent);
    row("danger role", "theme.role.danger", "#FF0000", "dangerHex", "#FF0000");
    // Role texts are kept unparsed, like the glass tint: "bad" loads as "bad".
    row("running role", "theme.role.running", "bad", "runningHex", "bad");
    // Byte data is not text, so the idle role loads as none.
    row("idle role data", "theme.role.idle", QByteArray("#777777"), "idleHex", absent);
}

void TestThemeStore::loadRules() {
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    ThemeFixture fx;
    // Rows with an invalid "stored" value skip the write, so the key is truly absent.
    if (stored.isValid()) fx.defaults().setValue(key, stored);
    // Read back from the store before start, so the check at the end compares against exactly what
    // loading saw.
    const QVariant storedBefore = fx.defaults().value(key);
    AppTheme& theme = fx.start();
    // The value is read through the Qt property system by name, so each "property" entry must
    // match a declared property of the theme.
    const QVariant actual = theme.property(property.toLatin1().constData());

    // The type of "expected" picks the comparison. For example, 0.3 compares as double, an
    // enumerator cast to int compares as int, and text compares as string.
    if (!expected.isValid()) {
        // An empty optional property comes back as an invalid QVariant. On failure, the actual
        // text is printed.
        QVERIFY2(!actual.isValid(), qPrintable(actual.toString()));
    } else if (expected.typeId() == QMetaType::Double) {
        QCOMPARE(actual.toDouble(), expected.toDouble());
    } else if (expected.typeId() == QMetaType::Int) {
        QCOMPARE(actual.toInt(), expected.toInt());
    } else if (expected.typeId() == QMetaType::Bool) {
        QCOMPARE(actual.toBool(), expected.toBool());
    } else {
        QCOMPARE(actual.toString(), expected.toString());
    }
    // Loading never rewrites the stored value.
    QVERIFY(UserDefaults::sameValue(fx.defaults().value(key), storedBefore));
}

void TestThemeStore::defaultsWithNoKeys() {
    // No keys are set, so every value here is a built-in default.
    ThemeFixture fx;
    AppTheme& t = fx.start();
    QCOMPARE(t.density(), Density::Comfortable);
    // Every Panel case has the default PanelStyle.
    for (Panel panel : allCases<Panel>()) QCOMPARE(t.style(panel), PanelStyle());
    QCOMPARE(t.accentLight(), AccentChoice::fromPreset(AppAccentColor::System));
    QCOMPARE(t.accentDark(), AccentChoice::fromPreset(AppAccentColor::System));
    // The corner radius default is 5.0, while the button radius default (above) is 0.0.
    QCOMPARE(t.cornerRadius(), 5.0);
    QCOMPARE(t.scale(), ThemeScale{});
    QVERIFY(!t.glassTintHex() && !t.composerTintHex() && !t.wallpaperPath() && !t.wallpaperFolder());
    QVERIFY(!t.successHex() && !t.warningHex() && !t.dangerHex() && !t.runningHex() && !t.idleHex());
}

void TestThemeStore::accentKeys_data() {
    QTest::addColumn<QVariant>("stored");  // under "theme.accent.light"
    QTest::addColumn<QString>("accentColor");
    QTest::addColumn<QByteArray>("expectedJson");  // the choice in memory
    QTest::addColumn<bool>("rewritten");

    // With no stored light accent, the theme builds one from the accent colour's preset and writes
    // it back to the store.
    QTest::newRow("absent: seeded with the accent's preset")
        << QVariant() << "Teal" << QByteArray(R"({"kind":"preset","preset":"Teal"})") << true;
    // A decodable custom choice is used as stored and left untouched in the store.
    QTest::newRow("custom choice") << QVariant(QByteArray(R"({"kind":"custom","preset":"System","hex":"#123456"})"))
                                   << "Teal" << QByteArray(R"({"kind":"custom","preset":"System","hex":"#123456"})")
                                   << false;
    // Undecodable bytes give the System preset in memory, but the stored bytes stay as they were
    // and are not overwritten.
    QTest::newRow("undecodable data stays") << QVariant(QByteArray("not an accent")) << "Teal"
                                            << QByteArray(R"({"kind":"preset","preset":"System"})") << false;
    // An unknown kind is handled like undecodable data: System in memory, and the stored value is
    // kept.
    QTest::newRow("unknown kind stays") << QVariant(QByteArray(R"({"kind":"neon","preset":"Blue"})")) << "Red"
                                        << QByteArray(R"({"kind":"preset","preset":"System"})") << false;
    // Only byte data is decoded. Valid JSON held as text counts as absent, so the choice is built
    // from "Red" and written as bytes.
    QTest::newRow("text is not data: seeded") << QVariant(QStringLiteral(R"({"kind":"preset","preset":"Blue"})"))
                                              << "Red" << QByteArray(R"({"kind":"preset","preset":"Red"})") << true;
}

void TestThemeStore::accentKeys() {
    QFETCH(QVariant, stored);
    QFETCH(QString, accentColor);
    QFETCH(QByteArray, expectedJson);
    QFETCH(bool, rewritten);

    ThemeFixture fx;
    // Set before start, because building the missing accent reads the accent colour.
    fx.set("theme.accentColor", accentColor);
    if (stored.isValid()) fx.set("theme.accent.light", stored);
    AppTheme& t = fx.start();
    // The comparison goes through encodeAccentChoice, so each expected JSON must match the
    // encoder's exact key order and spacing.
    QCOMPARE(encodeAccentChoice(t.accentLight()), expectedJson);
    // A rewritten key holds exactly the encoded bytes of the choice in memory.
    if (rewritten) QCOMPARE(fx.get("theme.accent.light").toByteArray(), expectedJson);
    else QVERIFY(UserDefaults::sameValue(fx.get("theme.accent.light"), stored));
    // No row stores a dark accent, so its presence shows the dark accent is also written at start.
    QVERIFY(fx.has("theme.accent.dark"));
}

// ---- Assignment --------------------------------------------------------------------

void TestThemeStore::unchangedAssignmentRewritesWithoutNotifying() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    QSignalSpy opacity(&t, &AppTheme::surfaceOpacityChanged);
    QSignalSpy appearance(&t, &AppTheme::appearanceChanged);
    QSignalSpy sidebar(&t, &AppTheme::sidebarChanged);
    // The keys are removed after start, so any later write shows up as the key coming back.
    fx.remove("theme.surfaceOpacity");
    fx.remove("theme.appearance");
    // 0.3 and System equal the loaded defaults, so no signal fires, yet both keys are written
    // again (checked below).
    t.setSurfaceOpacity(0.3);
    t.setAppearance(AppearanceMode::System);
    // Assigning the default sidebar style fires no signal but still writes the state record.
    t.setSidebar(PanelStyle());
    QCOMPARE(fx.get("theme.surfaceOpacity"), QVariant(0.3));
    QCOMPARE(fx.get("theme.appearance"), QVariant(QStringLiteral("System")));
    QVERIFY(fx.has("appTheme.state.v2"));
    QCOMPARE(opacity.count(), 0);
    QCOMPARE(appearance.count(), 0);
    QCOMPARE(sidebar.count(), 0);
}

void TestThemeStore::changedAssignmentNotifiesOnce() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    QSignalSpy dim(&t, &AppTheme::wallpaperDimChanged);
    QSignalSpy kind(&t, &AppTheme::buttonKindChanged);
    QSignalSpy shuffle(&t, &AppTheme::wallpaperShuffleChanged);
    t.setWallpaperDim(0.5);
    t.setButtonKind(QStringLiteral("plain"));
    t.setWallpaperShuffle(false);
    QCOMPARE(dim.count(), 1);
    QCOMPARE(kind.count(), 1);
    QCOMPARE(shuffle.count(), 1);
    QCOMPARE(fx.get("theme.wallpaper.dim"), QVariant(0.5));
    QCOMPARE(fx.get("theme.buttonKind"), QVariant(QStringLiteral("plain")));
    QCOMPARE(fx.get("theme.wallpaper.shuffle"), QVariant(false));
    // A restart reads back exactly what was written.
    AppTheme& again = fx.start();
    QCOMPARE(again.wallpaperDim(), 0.5);
    QCOMPARE(again.buttonKind(), QStringLiteral("plain"));
    QCOMPARE(again.wallpaperShuffle(), false);
}

void TestThemeStore::nanAlwaysCountsAsChange() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // NaN never compares equal, even to itself, so the unchanged check never holds. Each NaN
    // assignment notifies, giving 2 signals.
    QSignalSpy spy(&t, &AppTheme::buttonRadiusChanged);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    t.setButtonRadius(nan);
    t.setButtonRadius(nan);
    QCOMPARE(spy.count(), 2);
}

void TestThemeStore::optionalTextsWrite() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setComposerTintHex(QStringLiteral("#101010"));
    // Clearing the composer tint writes empty text instead of removing the key. Empty text loads
    // back as none.
    t.setComposerTintHex(std::nullopt);
    QCOMPARE(fx.get("chat.composer.glassTintHex"), QVariant(QStringLiteral("")));
    t.setGlassTintHex(QStringLiteral("#202020"));
    QCOMPARE(fx.get("theme.glassTint"), QVariant(QStringLiteral("#202020")));
    // Clearing the glass tint removes its key entirely.
    t.setGlassTintHex(std::nullopt);
    QVERIFY(!fx.has("theme.glassTint"));
    t.setSuccessHex(QStringLiteral("#00AA00"));
    // Clearing a role colour also removes its key.
    t.setSuccessHex(std::nullopt);
    QVERIFY(!fx.has("theme.role.success"));
    AppTheme& again = fx.start();
    QVERIFY(!again.composerTintHex());
    QVERIFY(!again.glassTintHex());
    // QML assigns undefined to clear.
    again.setProperty("wallpaperPath", QStringLiteral("/a.png"));
    QCOMPARE(fx.get("theme.wallpaper.path"), QVariant(QStringLiteral("/a.png")));
    // An invalid QVariant given through the property system clears the path and removes its key.
    again.setProperty("wallpaperPath", QVariant());
    QVERIFY(!fx.has("theme.wallpaper.path"));
}

void TestThemeStore::enumerationsWriteRawText() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Enumerations are written as the same text that loading accepts. For example, UltraThin
    // becomes "Ultra Thin", FitBlur becomes "Fit on Blur", and Identity becomes the lower-case
    // "identity".
    t.setSurfaceStyle(SurfaceStyle::UltraThin);
    t.setWallpaperFill(WallpaperFill::FitBlur);
    t.setGlassVariant(OrviaGlassVariant::Identity);
    t.setTextSize(AppTextSize::Larger);
    t.setWallpaperKind(WallpaperKind::Slideshow);
    t.setWallpaperGradient(WallpaperGradient::Graphite);
    QCOMPARE(fx.get("theme.surfaceStyle"), QVariant(QStringLiteral("Ultra Thin")));
    QCOMPARE(fx.get("theme.wallpaper.fill"), QVariant(QStringLiteral("Fit on Blur")));
    QCOMPARE(fx.get("theme.glassVariant"), QVariant(QStringLiteral("identity")));
    QCOMPARE(fx.get("theme.textSize"), QVariant(QStringLiteral("Larger")));
    QCOMPARE(fx.get("theme.wallpaper.kind"), QVariant(QStringLiteral("Slideshow")));
    QCOMPARE(fx.get("theme.wallpaper.gradient"), QVariant(QStringLiteral("Graphite")));
}

void TestThemeStore::accentColorResetsBothAccents() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setAccentColor(AppAccentColor::Mint);
    // Give the dark accent a custom value, so a reset back to the preset is visible.
    t.setAccentDark(AccentChoice::custom(QStringLiteral("#FF00FF")));
    QSignalSpy colour(&t, &AppTheme::accentColorChanged);
    QSignalSpy dark(&t, &AppTheme::accentDarkChanged);
    // Assigning the same Mint fires no accentColorChanged, but it still resets the dark accent to
    // the Mint preset, firing one accentDarkChanged.
    t.setAccentColor(AppAccentColor::Mint);
    QCOMPARE(colour.count(), 0);
    QCOMPARE(dark.count(), 1);
    QCOMPARE(t.accentDark(), AccentChoice::fromPreset(AppAccentColor::Mint));
    // The reset accent is written as encoded preset bytes.
    QCOMPARE(fx.get("theme.accent.dark").toByteArray(), QByteArray(R"({"kind":"preset","preset":"Mint"})"));
    QCOMPARE(fx.get("theme.accentColor"), QVariant(QStringLiteral("Mint")));
}

void TestThemeStore::stateRecordedOnEveryLookChange() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Starting alone writes no state record; only a look change does.
    QVERIFY(!fx.has("appTheme.state.v2"));
    t.setSidebar(PanelStyle(QStringLiteral("#333B47"), 0.5));
    const QByteArray first = fx.get("appTheme.state.v2").toByteArray();
    t.setSidebar(PanelStyle(QStringLiteral("#333B47"), 0.6));
    const QByteArray second = fx.get("appTheme.state.v2").toByteArray();
    const auto a = decodeProfile(first);
    const auto b = decodeProfile(second);
    QVERIFY(a && b);
    // Each write stamps a new id, so records from successive changes differ.
    QVERIFY(a->id != b->id);
    QCOMPARE(b->name, QStringLiteral("_current"));
    QCOMPARE(b->sidebar.opacity, 0.6);
    // The header is recorded even though only the sidebar was set.
    QVERIFY(b->header);
    // Appearance, accent, surface, format and roles stay out of the record; they are kept under
    // their own keys.
    QVERIFY(!b->appearance && !b->accent && !b->surface && !b->format && !b->roles);
    QVERIFY(!second.contains("appearance"));
    t.setDensity(Density::Compact);
    // Density is recorded as its text name.
    QCOMPARE(decodeProfile(fx.get("appTheme.state.v2").toByteArray())->density, QStringLiteral("Compact"));
    // A restart restores density and the sidebar from the state record.
    AppTheme& again = fx.start();
    QCOMPARE(again.density(), Density::Compact);
    QCOMPARE(again.sidebar(), PanelStyle(QStringLiteral("#333B47"), 0.6));
}

void TestThemeStore::stateNotWrittenWhenItCannotBeEncoded() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setCenter(PanelStyle(std::nullopt, 0.7));
    // The record written for 0.7.
    const QVariant before = fx.get("appTheme.state.v2");
    // A NaN opacity cannot be encoded. It is kept in memory, but the earlier record stays in the
    // store.
    t.setCenter(PanelStyle(std::nullopt, std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(std::isnan(t.center().opacity));
    QVERIFY(UserDefaults::sameValue(fx.get("appTheme.state.v2"), before));
}

void TestThemeStore::editStyleAlwaysNotifies() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    QSignalSpy spy(&t, &AppTheme::headerChanged);
    // editStyle notifies even when the edit changes nothing, so two calls give two signals.
    t.editStyle(Panel::Header, [](PanelStyle&) {});
    t.editStyle(Panel::Header, [](PanelStyle& s) { s.opacity = 0.5; });
    QCOMPARE(spy.count(), 2);
    QCOMPARE(t.header().opacity, 0.5);
    // The edited value also reaches the state record.
    QCOMPARE(decodeProfile(fx.get("appTheme.state.v2").toByteArray())->header->opacity, 0.5);
}

void TestThemeStore::outOfRangeEnumerationIgnored() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // 17 and -1 lie outside their enumerations. Both assignments are dropped, leaving the defaults
    // and writing no key.
    t.setProperty("appearance", 17);
    t.setProperty("surfaceStyle", -1);
    QCOMPARE(t.appearance(), AppearanceMode::System);
    QCOMPARE(t.surfaceStyle(), SurfaceStyle::Standard);
    QVERIFY(!fx.has("theme.appearance"));
}

// ---- Computed values -------------------------------------------------------------

void TestThemeStore::glassTintColor_data() {
    QTest::addColumn<QVariant>("hex");  // invalid: none
    QTest::addColumn<double>("strength");
    QTest::addColumn<bool>("present");
    // A colour appears only when the strength is above 0.01: 0.01 and 0.005 give none, while 0.011
    // gives a colour.
    QTest::newRow("tint at 0.3") << QVariant("#4B0082") << 0.3 << true;
    QTest::newRow("no tint") << QVariant() << 0.3 << false;
    QTest::newRow("strength 0.01") << QVariant("#4B0082") << 0.01 << false;
    QTest::newRow("strength 0.005") << QVariant("#4B0082") << 0.005 << false;
    QTest::newRow("strength 0.011") << QVariant("#4B0082") << 0.011 << true;
    // Unparsable tint text gives no colour, even at a large strength.
    QTest::newRow("unparsable") << QVariant("purple") << 0.3 << false;
}

void TestThemeStore::glassTintColor() {
    QFETCH(QVariant, hex);
    QFETCH(double, strength);
    QFETCH(bool, present);
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Set through the property system, so an invalid QVariant clears the tint and text sets it.
    t.setProperty("glassTintHex", hex);
    t.setGlassTintStrength(strength);
    const auto color = t.glassTintColor();
    QCOMPARE(color.has_value(), present);
    if (color) {
        // Masking drops the alpha byte, so only red, green and blue are compared.
        QCOMPARE(color->rgb() & 0xFFFFFF, 0x4B0082u);
        QVERIFY(std::abs(color->alphaF() - strength) < 1e-4);  // 16-bit channels
    }
}

void TestThemeStore::composerTintColor() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // The light scheme fixes which accent value serves as the fallback.
    t.setDark(false);
    t.setAccentColor(AppAccentColor::Blue);
    // 0.005 still yields a composer colour; its threshold is lower than the glass tint's. With no
    // hex set, the accent colour is used.
    t.setComposerTintStrength(0.005);
    auto color = t.composerTintColor();
    QVERIFY(color);
    QCOMPARE(color->rgb() & 0xFFFFFF, 0x3A6EA5u);
    QVERIFY(std::abs(color->alphaF() - 0.005) < 1e-4);
    t.setComposerTintHex(QStringLiteral("#102030"));
    QCOMPARE(t.composerTintColor()->rgb() & 0xFFFFFF, 0x102030u);
    // Unparsable hex falls back to the accent colour, not to no colour.
    t.setComposerTintHex(QStringLiteral("nope"));
    QCOMPARE(t.composerTintColor()->rgb() & 0xFFFFFF, 0x3A6EA5u);
    t.setComposerTintStrength(0.004);
    // At 0.004 the composer colour disappears.
    QVERIFY(!t.composerTintColor());
}

void TestThemeStore::roleColorsFallBack() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setDark(false);
    // Without role hex values, role colours come from platform colours for the current scheme:
    // success uses green, idle uses secondary text.
    QCOMPARE(t.successColor(), systemColor(SystemColor::Green, false));
    QCOMPARE(t.idleColor(), systemColor(SystemColor::TextSecondary, false));
    t.setWarningHex(QStringLiteral("#123456"));
    QCOMPARE(t.warningColor().rgb() & 0xFFFFFF, 0x123456u);
    // Five hex digits cannot be parsed, so danger falls back to the platform red.
    t.setDangerHex(QStringLiteral("#12345"));
    QCOMPARE(t.dangerColor(), systemColor(SystemColor::Red, false));
    QSignalSpy colours(&t, &AppTheme::colorsChanged);
    // A scheme switch emits colorsChanged once, and the fallback then follows the dark scheme.
    t.setDark(true);
    QCOMPARE(colours.count(), 1);
    QCOMPARE(t.dangerColor(), systemColor(SystemColor::Red, true));
}

void TestThemeStore::scaleFollowsSettings() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    QSignalSpy spy(&t, &AppTheme::scaleChanged);
    // The default base 15 and default ratio give md 12.0.
    QCOMPARE(t.scale().md(), 12.0);
    // A ratio of 1.0 makes every step equal the base, so xs is 15.
    t.setScaleRatio(1.0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(t.scale().xs(), 15.0);
    // With ratio 1, lg equals the new base 16. The value is stored as a double even though an
    // integer was passed.
    t.setScaleBase(16);
    QCOMPARE(t.scale().lg(), 16.0);
    QCOMPARE(fx.get("theme.scaleBase"), QVariant(16.0));
}

QTEST_MAIN(TestThemeStore)
#include "tst_theme_store.moc"
