// Theme profiles: snapshot, apply, save, delete, the current-look test, and
// export and import as data and as files.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <limits>

#include "tst_theme_fixture.h"

using namespace orvia;
using orvia::testing::profileNames;
using orvia::testing::ThemeFixture;

// Every slot starts its own ThemeFixture, so each case begins from an empty settings file with
// only the built-in profiles.
class TestThemeProfiles : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps every path QStandardPaths resolves apart from the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void snapshotCarriesTheLook();
    void applyBuiltInMakesItCurrent();
    void applyOrviaDefaultTouchesOnlyTheLook();
    void applyRoles_data();
    void applyRoles();
    void applyGlassAndComposerTints();
    void applyAccentOrder();
    void applyUnknownTextsLeaveSettings();
    void isCurrentComparesOnlyTheLook_data();
    void isCurrentComparesOnlyTheLook();
    void saveAndDelete();

    void exportFormat();
    void importNames_data();
    void importNames();
    void importWithAndWithoutApply();
    void importRefusesNonProfiles_data();
    void importRefusesNonProfiles();
    void importClampsAmounts();
    void decodeAndApplyProfileData();
    void exportFileReplacesAtomically();
    void failedExportKeepsExistingFile();
    void importFileErrors();
    void appDefaultsOnlyWhereNeverChosen();
    void appDefaultsInOrderOnce();
    void appDefaultBlockedOnlyByItsOwnKey();
};

void TestThemeProfiles::snapshotCarriesTheLook() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Each setter below changes one part of the look so the snapshot can be checked field by
    // field.
    t.setDensity(Density::Compact);
    t.setHeader(PanelStyle(QStringLiteral("#101010"), 0.8));
    t.setAppearance(AppearanceMode::Dark);
    t.setAccentColor(AppAccentColor::Pink);
    t.setWarningHex(QStringLiteral("#FFAA00"));
    t.setGlassTintHex(QStringLiteral("#4B0082"));
    t.setWallpaperFill(WallpaperFill::Stretch);
    const ThemeProfile p = t.snapshot(QStringLiteral("Mine"));
    QCOMPARE(p.name, QStringLiteral("Mine"));
    // Enums are recorded by their text names, such as "Compact" and "Dark", not by number.
    QCOMPARE(p.density, QStringLiteral("Compact"));
    QCOMPARE(p.header, std::optional<PanelStyle>(PanelStyle(QStringLiteral("#101010"), 0.8)));
    QCOMPARE(p.appearance, std::optional<QString>("Dark"));
    QCOMPARE(p.accent, std::optional<QString>("Pink"));
    // Fields that were never set still appear with their current defaults, such as "Standard",
    // "regular", 0.35 and 0.18.
    QCOMPARE(p.surface, std::optional<QString>("Standard"));
    // Only roles that have a colour are listed; the other role names do not appear.
    QCOMPARE(p.roles, (std::optional<QMap<QString, QString>>({{"warning", "#FFAA00"}})));
    QCOMPARE(p.format, std::optional<qint64>(2));
    QCOMPARE(p.glassVariant, std::optional<QString>("regular"));
    QCOMPARE(p.glassTint, std::optional<QString>("#4B0082"));
    QCOMPARE(p.glassTintStrength, std::optional<double>(0.35));
    // Setting the Pink accent also fills the dark per-appearance accent with the Pink preset.
    QCOMPARE(p.accentDark, std::optional<AccentChoice>(AccentChoice::fromPreset(AppAccentColor::Pink)));
    QCOMPARE(p.wallpaperFill, std::optional<QString>("Stretch"));
    QCOMPARE(p.composerTintStrength, std::optional<double>(0.18));
    QVERIFY(!p.composerTint && !p.author);
    // Each snapshot gets a new id, even with the same name and an unchanged look.
    QVERIFY(p.id != t.snapshot(QStringLiteral("Mine")).id);
    // No roles stored: the map is absent rather than empty.
    t.setWarningHex(std::nullopt);
    QVERIFY(!t.snapshot(QString()).roles);
}

void TestThemeProfiles::applyBuiltInMakesItCurrent() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Index 1 of the built-in list is Liquid Aurora, in the order builtInNames gives.
    const ThemeProfile aurora = t.profiles().at(1);
    t.apply(aurora);
    QCOMPARE(t.appearance(), AppearanceMode::Dark);
    QCOMPARE(t.surfaceStyle(), SurfaceStyle::LiquidGlass);
    QCOMPARE(t.surfaceOpacity(), 0.75);
    QCOMPARE(t.glassTintHex(), std::optional<QString>("#4B0082"));
    QCOMPARE(t.glassTintStrength(), 0.3);
    QVERIFY(t.isCurrent(aurora));
    // Orvia Default has the same density and panels, so it is current too.
    QVERIFY(t.isCurrent(t.profiles().at(2)));
    // Obsidian at index 0 differs from the applied look in density or panels, so it is not
    // current.
    QVERIFY(!t.isCurrent(t.profiles().at(0)));
    // Index 6 is Indigo Night, which switches to compact density and a tinted centre panel.
    t.apply(t.profiles().at(6));
    QVERIFY(t.isCurrent(t.profiles().at(6)));
    QCOMPARE(t.density(), Density::Compact);
    QCOMPARE(t.center(), PanelStyle(QStringLiteral("#29294D"), 0.95));
}

void TestThemeProfiles::applyOrviaDefaultTouchesOnlyTheLook() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Settings outside density and panels are changed first, so applying Orvia Default can be
    // shown to leave them alone.
    t.setDensity(Density::Compact);
    t.setSidebar(PanelStyle(QStringLiteral("#123456"), 0.3));
    t.setHeader(PanelStyle(std::nullopt, 0.2));
    t.setAppearance(AppearanceMode::Light);
    t.setAccentColor(AppAccentColor::Red);
    t.setSurfaceOpacity(0.9);
    t.setSuccessHex(QStringLiteral("#00FF00"));
    t.setWallpaperDim(0.4);
    // The stored light-accent bytes are kept to prove apply writes nothing under that key either.
    const QByteArray accentsBefore = fx.get("theme.accent.light").toByteArray();
    t.apply(t.profiles().at(2));
    QCOMPARE(t.density(), Density::Comfortable);
    // allCases<Panel>() covers every panel, and each comes back as a default PanelStyle.
    for (Panel panel : allCases<Panel>()) QCOMPARE(t.style(panel), PanelStyle());
    QCOMPARE(t.appearance(), AppearanceMode::Light);
    QCOMPARE(t.accentColor(), AppAccentColor::Red);
    QCOMPARE(t.surfaceOpacity(), 0.9);
    QCOMPARE(t.successHex(), std::optional<QString>("#00FF00"));
    QCOMPARE(t.wallpaperDim(), 0.4);
    QCOMPARE(fx.get("theme.accent.light").toByteArray(), accentsBefore);
}

void TestThemeProfiles::applyRoles_data() {
    QTest::addColumn<bool>("hasRoles");
    QTest::addColumn<QStringList>("expected");  // success … idle; "" = none
    // A roles map replaces all five roles: those it names are set and the rest are cleared.
    QTest::newRow("only success") << true << QStringList{"#00AA00", "", "", "", ""};
    // Without a roles map, the five stored colours stay as they were.
    QTest::newRow("no roles map") << false << QStringList{"#111111", "#222222", "#333333", "#444444", "#555555"};
}

void TestThemeProfiles::applyRoles() {
    QFETCH(bool, hasRoles);
    QFETCH(QStringList, expected);
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setSuccessHex(QStringLiteral("#111111"));
    t.setWarningHex(QStringLiteral("#222222"));
    t.setDangerHex(QStringLiteral("#333333"));
    t.setRunningHex(QStringLiteral("#444444"));
    t.setIdleHex(QStringLiteral("#555555"));
    ThemeProfile p = t.profiles().at(2);
    // Orvia Default at index 2 carries no roles map of its own, so only this line decides whether
    // one is present.
    if (hasRoles) p.roles = QMap<QString, QString>{{"success", "#00AA00"}};
    t.apply(p);
    const QList<std::optional<QString>> actual{t.successHex(), t.warningHex(), t.dangerHex(), t.runningHex(),
                                               t.idleHex()};
    // An empty expected string means the role has no colour, compared through value_or.
    for (int i = 0; i < 5; ++i) QCOMPARE(actual[i].value_or(QString()), expected[i]);
    // A cleared role removes its key from storage instead of writing an empty value.
    QCOMPARE(fx.has("theme.role.warning"), !hasRoles ? true : false);
}

void TestThemeProfiles::applyGlassAndComposerTints() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setGlassTintHex(QStringLiteral("#ABCDEF"));
    t.setComposerTintHex(QStringLiteral("#FEDCBA"));
    t.setComposerTintStrength(0.5);
    ThemeProfile p = t.profiles().at(2);
    t.apply(p);  // neither field present: tints unchanged
    QCOMPARE(t.glassTintHex(), std::optional<QString>("#ABCDEF"));
    QCOMPARE(t.composerTintHex(), std::optional<QString>("#FEDCBA"));
    p.glassTintStrength = 0.2;                   // strength without tint clears the tint
    p.composerTint = QStringLiteral("#010101");  // tint without strength keeps the strength
    t.apply(p);
    QVERIFY(!t.glassTintHex());
    // Clearing the tint removes its stored key rather than keeping an empty entry.
    QVERIFY(!fx.has("theme.glassTint"));
    QCOMPARE(t.glassTintStrength(), 0.2);
    QCOMPARE(t.composerTintHex(), std::optional<QString>("#010101"));
    QCOMPARE(t.composerTintStrength(), 0.5);
}

void TestThemeProfiles::applyAccentOrder() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setAccentDark(AccentChoice::custom(QStringLiteral("#FF00FF")));
    ThemeProfile p = t.profiles().at(2);
    p.accent = QStringLiteral("Teal");
    t.apply(p);  // the accent resets both per-appearance accents
    QCOMPARE(t.accentLight(), AccentChoice::fromPreset(AppAccentColor::Teal));
    QCOMPARE(t.accentDark(), AccentChoice::fromPreset(AppAccentColor::Teal));
    p.accentDark = AccentChoice::custom(QStringLiteral("#00FF00"));
    t.apply(p);  // a per-appearance accent comes after the accent colour
    QCOMPARE(t.accentDark(), AccentChoice::custom(QStringLiteral("#00FF00")));
    // The light accent keeps the Teal preset, since only the dark one was given.
    QCOMPARE(t.accentLight(), AccentChoice::fromPreset(AppAccentColor::Teal));
}

void TestThemeProfiles::applyUnknownTextsLeaveSettings() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setDensity(Density::Compact);
    t.setSurfaceStyle(SurfaceStyle::Frosted);
    t.setWallpaperKind(WallpaperKind::Gradient);
    ThemeProfile p = t.profiles().at(2);
    // Each text below matches no raw value; raw values are case-sensitive, so "dark" and
    // "slideshow" fail just like "Airy".
    p.density = QStringLiteral("Airy");
    p.appearance = QStringLiteral("dark");
    p.surface = QStringLiteral("Glass");
    p.glassVariant = QStringLiteral("Clear");
    p.wallpaperKind = QStringLiteral("slideshow");
    p.accent = QStringLiteral("Gold");
    t.apply(p);
    QCOMPARE(t.density(), Density::Compact);
    // Appearance and accent were never changed here, so they stay at System.
    QCOMPARE(t.appearance(), AppearanceMode::System);
    QCOMPARE(t.surfaceStyle(), SurfaceStyle::Frosted);
    QCOMPARE(t.glassVariant(), OrviaGlassVariant::Regular);
    QCOMPARE(t.wallpaperKind(), WallpaperKind::Gradient);
    QCOMPARE(t.accentColor(), AppAccentColor::System);
    QVERIFY(!t.isCurrent(p));  // a density text that is neither raw value is never current
}

void TestThemeProfiles::isCurrentComparesOnlyTheLook_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("current");
    QTest::newRow("identical") << "" << true;
    // Appearance and accent differences do not stop a profile from being current.
    QTest::newRow("other appearance and accent") << "appearance" << true;
    // Role colours and the glass variant lie outside the comparison too.
    QTest::newRow("other roles and glass") << "roles" << true;
    QTest::newRow("density") << "density" << false;
    QTest::newRow("centre opacity") << "center" << false;
    // Tint hex is compared as text, so lower-case "#aabbcc" differs from "#AABBCC".
    QTest::newRow("tint case differs") << "tintcase" << false;
    // A profile with no header matches a theme whose header is the default opaque, untinted style.
    QTest::newRow("absent header vs opaque header") << "noheader" << true;
    QTest::newRow("header opacity") << "header" << false;
}

void TestThemeProfiles::isCurrentComparesOnlyTheLook() {
    QFETCH(QString, change);
    QFETCH(bool, current);
    ThemeFixture fx;
    AppTheme& t = fx.start();
    t.setSidebar(PanelStyle(QStringLiteral("#AABBCC"), 0.7));
    // The snapshot starts identical to the theme, and each row then changes one field of it.
    ThemeProfile p = t.snapshot(QStringLiteral("x"));
    if (change == QLatin1String("appearance")) {
        p.appearance = QStringLiteral("Dark");
        p.accent = QStringLiteral("Red");
    } else if (change == QLatin1String("roles")) {
        p.roles = QMap<QString, QString>{{"danger", "#000000"}};
        p.glassVariant = QStringLiteral("clear");
    } else if (change == QLatin1String("density")) {
        p.density = QStringLiteral("Compact");
    } else if (change == QLatin1String("center")) {
        p.center.opacity = 0.99;
    } else if (change == QLatin1String("tintcase")) {
        p.sidebar.tintHex = QStringLiteral("#aabbcc");
    } else if (change == QLatin1String("noheader")) {
        p.header.reset();
    } else if (change == QLatin1String("header")) {
        p.header = PanelStyle(std::nullopt, 0.5);
    }
    QCOMPARE(t.isCurrent(p), current);
}

void TestThemeProfiles::saveAndDelete() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    QSignalSpy spy(&t, &AppTheme::profilesChanged);
    // Two profiles with the same name are both kept, each with its own id.
    const ThemeProfile a = t.saveProfile(QStringLiteral("Same"));
    const ThemeProfile b = t.saveProfile(QStringLiteral("Same"));
    // Seven built-ins plus the two saves make 9.
    QCOMPARE(t.profiles().size(), 9);
    QVERIFY(a.id != b.id);
    QCOMPARE(t.profiles().last().id, b.id);
    // The saved list is written to storage as well as held in memory.
    QCOMPARE(decodeProfiles(fx.get("appTheme.profiles.v2").toByteArray())->size(), 9);
    t.deleteProfile(a);
    QCOMPARE(profileNames(t.profiles()).count(QStringLiteral("Same")), 1);
    QCOMPARE(t.profiles().last().id, b.id);
    // Deleting an unknown id rewrites the list and changes nothing else.
    fx.remove("appTheme.profiles.v2");
    const QList<ThemeProfile> before = t.profiles();
    t.deleteProfile(t.snapshot(QStringLiteral("ghost")));
    QVERIFY(themeProfilesEqual(t.profiles(), before));
    // The key removed just before is back, so the delete wrote the list out again.
    QVERIFY(fx.has("appTheme.profiles.v2"));
    // Four emissions: the two saves and the two deletes, counting the one whose id matched
    // nothing.
    QCOMPARE(spy.count(), 4);
    // An empty name is stored as given, not replaced by a default.
    QCOMPARE(t.saveProfile(QString()).name, QString());
}

void TestThemeProfiles::exportFormat() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const ThemeProfile obsidian = t.profiles().at(0);
    // Built-in profiles carry no format number, yet the export writes format 2.
    QVERIFY(!obsidian.format);
    const QByteArray data = *t.exportData(obsidian);
    QVERIFY(data.contains("\n  \"format\": 2,\n"));
    // Keys come out in alphabetical order: "appearance" before "assistant", "glassVariant" before
    // "id".
    QVERIFY(data.indexOf("\"appearance\"") < data.indexOf("\"assistant\""));
    QVERIFY(data.indexOf("\"glassVariant\"") < data.indexOf("\"id\""));
    // An absent header is left out of the data rather than written as null.
    QVERIFY(!data.contains("\"header\""));
    const auto back = decodeProfile(data);
    QVERIFY(back);
    // Decoding the export gives back the same id, so export and decode round-trip.
    QCOMPARE(back->id, obsidian.id);
    const QByteArray current = *t.exportCurrent(QStringLiteral("Now"));
    QVERIFY(current.contains("\"name\": \"Now\""));
    QVERIFY(current.contains("\"format\": 2"));
    ThemeProfile broken = obsidian;
    broken.wallpaperDim = std::numeric_limits<double>::infinity();
    // JSON has no way to write infinity, so export returns no data for such a profile.
    QVERIFY(!t.exportData(broken));
}

void TestThemeProfiles::importNames_data() {
    QTest::addColumn<QStringList>("saved");  // added after the built-ins
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QString>("stored");
    // Obsidian is already a built-in name; with "Obsidian 2" also taken, the counter goes on to 3.
    QTest::newRow("Obsidian 3") << QStringList{"Obsidian 2"} << "Obsidian"
                                << "Obsidian 3";
    QTest::newRow("Obsidian 2") << QStringList{} << "Obsidian"
                                << "Obsidian 2";
    QTest::newRow("free name kept") << QStringList{} << "Brand New"
                                    << "Brand New";
    // An empty name gets the counter too: "" is taken, so the result is the empty name plus " 2".
    QTest::newRow("empty name") << QStringList{""} << ""
                                << " 2";
    QTest::newRow("counter skips taken") << QStringList{"Mine", "Mine 2", "Mine 3"} << "Mine"
                                         << "Mine 4";
    // Name clashes are case-sensitive, so "Mine" is free beside "mine".
    QTest::newRow("names compare exactly") << QStringList{"mine"} << "Mine"
                                           << "Mine";
}

void TestThemeProfiles::importNames() {
    QFETCH(QStringList, saved);
    QFETCH(QString, imported);
    QFETCH(QString, stored);
    ThemeFixture fx;
    AppTheme& t = fx.start();
    for (const QString& name : saved) t.saveProfile(name);
    ThemeProfile p = t.profiles().at(0);
    p.name = imported;
    // Import is fed the exported bytes without applying, so only the profile list changes.
    const auto result = t.importProfile(*t.exportData(p), false);
    QVERIFY(result);
    QCOMPARE(result->name, stored);
    // The import always gets a fresh id, even though the data carried one already in the list.
    QVERIFY(result->id != p.id);
    QCOMPARE(t.profiles().last(), *result);
    // The stored list ends with the same profile as the in-memory list.
    QCOMPARE(decodeProfiles(fx.get("appTheme.profiles.v2").toByteArray())->last(), *result);
}

void TestThemeProfiles::importWithAndWithoutApply() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const QByteArray obsidian = *t.exportData(t.profiles().at(0));
    // Without apply nothing in the look moves and no appearance key is written.
    t.importProfile(obsidian, false);
    QCOMPARE(t.appearance(), AppearanceMode::System);
    QCOMPARE(t.surfaceStyle(), SurfaceStyle::Standard);
    QVERIFY(!fx.has("theme.appearance"));
    const auto applied = t.importProfile(obsidian, true);
    QVERIFY(applied);
    QCOMPARE(t.appearance(), AppearanceMode::Dark);
    QCOMPARE(t.surfaceStyle(), SurfaceStyle::Solid);
    // After applying, the imported copy, with its new id and name, counts as current.
    QVERIFY(t.isCurrent(*applied));
}

void TestThemeProfiles::importRefusesNonProfiles_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("not JSON") << QByteArray("hello") << "not valid JSON";
    QTest::newRow("a list") << QByteArray("[]") << "not a JSON object";
    // The message names the missing field in curly quotes.
    QTest::newRow("missing name") << QByteArray(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","density":"Compact",
            "sidebar":{"opacity":1},"center":{"opacity":1},"assistant":{"opacity":1}})")
                                  << "\u201Cname\u201D is missing";
    QTest::newRow("bad id") << QByteArray(R"({"id":"42","name":"x","density":"Compact",
            "sidebar":{"opacity":1},"center":{"opacity":1},"assistant":{"opacity":1}})")
                            << "not a UUID";
    // One byte over the limit is enough, and the size message is the one reported.
    QTest::newRow("too large") << QByteArray(AppTheme::maxProfileFileBytes + 1, ' ') << "larger than 1 MB";
}

void TestThemeProfiles::importRefusesNonProfiles() {
    QFETCH(QByteArray, data);
    QFETCH(QString, errorPart);
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const QList<ThemeProfile> before = t.profiles();
    const QVariant storedBefore = fx.get("appTheme.profiles.v2");
    QSignalSpy spy(&t, &AppTheme::profilesChanged);
    QString error;
    QVERIFY(!t.importProfile(data, true, &error));
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    // A refused import leaves the list, the stored value and the look as they were, and emits no
    // change signal.
    QVERIFY(themeProfilesEqual(t.profiles(), before));
    QVERIFY(UserDefaults::sameValue(fx.get("appTheme.profiles.v2"), storedBefore));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(t.appearance(), AppearanceMode::System);
}

void TestThemeProfiles::importClampsAmounts() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // Every amount is out of range: opacities 7, -2 and 1e300, surface opacity -1, strengths 3 and
    // -0.5, dim 2.
    const QByteArray data = R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Wild",
        "density":"Comfortable","sidebar":{"opacity":7},"center":{"opacity":-2},
        "assistant":{"opacity":1e300},"header":{"opacity":0.5},"surfaceOpacity":-1,
        "glassTintStrength":3,"wallpaperDim":2,"composerTintStrength":-0.5})";
    const auto p = t.importProfile(data, true);
    QVERIFY(p);
    // Opacities are clamped into 0 to 1: 7 and 1e300 become 1, -2 becomes 0, and the header's 0.5
    // is already in range.
    QCOMPARE(p->sidebar.opacity, 1.0);
    QCOMPARE(p->center.opacity, 0.0);
    QCOMPARE(p->assistant.opacity, 1.0);
    QCOMPARE(p->header->opacity, 0.5);
    // The applied settings are clamped the same way: -1 gives 0, 3 and 2 give 1, -0.5 gives 0.
    QCOMPARE(t.surfaceOpacity(), 0.0);
    QCOMPARE(t.glassTintStrength(), 1.0);
    QCOMPARE(t.wallpaperDim(), 1.0);
    QCOMPARE(t.composerTintStrength(), 0.0);
    // The list stays writable.
    QVERIFY(decodeProfiles(fx.get("appTheme.profiles.v2").toByteArray()));
}

void TestThemeProfiles::decodeAndApplyProfileData() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    // "{}" lacks the required fields, so decoding fails and applying does nothing.
    QVERIFY(!t.decodeProfile("{}"));
    QVERIFY(!t.applyProfileData("{}"));
    QCOMPARE(t.appearance(), AppearanceMode::System);
    const int count = t.profiles().size();
    // Applying the exported Obsidian data sets its dark appearance.
    QVERIFY(t.applyProfileData(*t.exportData(t.profiles().at(0))));
    QCOMPARE(t.appearance(), AppearanceMode::Dark);
    QCOMPARE(t.profiles().size(), count);  // applying does not add
}

void TestThemeProfiles::exportFileReplacesAtomically() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const QString path = fx.path("Obsidian.json");
    // The user's own files beside the target, one named like a scratch file.
    const QString neighbour = path + QStringLiteral(".partial");
    for (const QString& name : {path, neighbour}) {
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The target starts as a 5000-byte file, longer than the export, so a leftover tail would
        // show in the comparison below.
        old.write(name == path ? QByteArray(5000, 'x') : QByteArray("the user's notes"));
    }
    // Hidden files are listed too, so a temporary file left beside the target would be caught.
    const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(t.exportProfileFile(t.profiles().at(0), path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The file holds exactly the export bytes.
    QCOMPARE(written, *t.exportData(t.profiles().at(0)));
    QFile notes(neighbour);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    // The ".partial" file, named like a scratch file, survives byte for byte.
    QCOMPARE(notes.readAll(), QByteArray("the user's notes"));
    // Nothing left behind and nothing else in the folder touched.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(t.importProfileFile(path, false), QString());
    // Importing the file adds a copy named "Obsidian 2", since "Obsidian" is taken.
    QCOMPARE(t.profiles().last().name, QStringLiteral("Obsidian 2"));
}

void TestThemeProfiles::failedExportKeepsExistingFile() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const QString path = fx.path("keep.json");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("precious");
    }
    ThemeProfile broken = t.profiles().at(0);
    broken.surfaceOpacity = std::numeric_limits<double>::quiet_NaN();
    // A NaN amount makes the export fail with a message, and the existing file is checked at the
    // end.
    QVERIFY(!t.exportProfileFile(broken, path).isEmpty());
    // A target that cannot be replaced (a folder) fails and leaves no temporary file.
    const QString folder = fx.path("folder.json");
    QVERIFY(QDir().mkdir(folder));
    // Entries are captured after the folder is made, so a temporary file left by the failed export
    // would show as a difference.
    const QStringList entries = QDir(fx.path("")).entryList(QDir::AllEntries | QDir::Hidden);
    QVERIFY(!t.exportProfileFile(t.profiles().at(0), folder).isEmpty());
    QCOMPARE(QDir(fx.path("")).entryList(QDir::AllEntries | QDir::Hidden), entries);
    // A target inside folders that do not exist fails with a message too.
    QVERIFY(!t.exportProfileFile(t.profiles().at(0), fx.path("missing/dir/x.json")).isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // After all three failures the original file still reads "precious".
    QCOMPARE(file.readAll(), QByteArray("precious"));
}

void TestThemeProfiles::importFileErrors() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    const int count = t.profiles().size();
    // A missing file is reported as one that could not be opened.
    QVERIFY(t.importProfileFile(fx.path("absent.json"), true).contains("could not be opened"));
    const QString big = fx.path("big.json");
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 8 << 20 is 8 MiB, well over the 1 MB limit, so the import is refused with the size
        // message.
        f.resize(8 << 20);  // sparse: quick to make
    }
    QVERIFY(t.importProfileFile(big, true).contains("larger than 1 MB"));
    const QString notes = fx.path("notes.json");
    {
        QFile f(notes);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Valid JSON that is not a profile gets its own message rather than the one for invalid
        // JSON.
        f.write(R"({"title":"shopping"})");
    }
    const QString error = t.importProfileFile(notes, true);
    QVERIFY2(error.startsWith("The file is not a theme profile"), qPrintable(error));
    // None of the three failed imports added a profile.
    QCOMPARE(t.profiles().size(), count);
}

void TestThemeProfiles::appDefaultsOnlyWhereNeverChosen() {
    ThemeFixture fx;
    // A stored accent colour counts as chosen before the theme starts, so the app default for it
    // is ignored.
    fx.set("theme.accentColor", QStringLiteral("Red"));
    AppTheme& t = fx.start();
    // Values may come as enum ints or as raw text, as the glassVariant "clear" shows.
    t.applyAppDefaults({{"surfaceStyle", int(SurfaceStyle::LiquidGlass)},
                        {"glassVariant", QStringLiteral("clear")},
                        {"accentColor", int(AppAccentColor::Indigo)},
                        {"appearance", 99}});
    QCOMPARE(t.surfaceStyle(), SurfaceStyle::LiquidGlass);
    QCOMPARE(t.glassVariant(), OrviaGlassVariant::Clear);
    QCOMPARE(t.accentColor(), AppAccentColor::Red);
    // 99 is not a valid appearance, so it is skipped and nothing is stored for it.
    QCOMPARE(t.appearance(), AppearanceMode::System);
    QVERIFY(!fx.has("theme.appearance"));
}

void TestThemeProfiles::appDefaultsInOrderOnce() {
    ThemeFixture fx;
    AppTheme& t = fx.start();
    QStringList order;
    connect(&t, &AppTheme::surfaceStyleChanged, this, [&] { order << "surfaceStyle"; });
    connect(&t, &AppTheme::surfaceOpacityChanged, this, [&] { order << "surfaceOpacity"; });
    connect(&t, &AppTheme::glassVariantChanged, this, [&] { order << "glassVariant"; });
    connect(&t, &AppTheme::accentColorChanged, this, [&] { order << "accentColor"; });
    connect(&t, &AppTheme::appearanceChanged, this, [&] { order << "appearance"; });

    // An empty map emits nothing and writes no key.
    t.applyAppDefaults({});
    QVERIFY(order.isEmpty());
    for (const char* key :
         {"theme.surfaceStyle", "theme.surfaceOpacity", "theme.glassVariant", "theme.accentColor", "theme.appearance"})
        QVERIFY2(!fx.has(key), key);

    // QVariantMap keeps its keys sorted, so the signal order checked below is not this listing
    // order.
    const QVariantMap first{{"appearance", int(AppearanceMode::Dark)},
                            {"accentColor", int(AppAccentColor::Indigo)},
                            {"glassVariant", int(OrviaGlassVariant::Clear)},
                            {"surfaceOpacity", 0.77},
                            {"surfaceStyle", int(SurfaceStyle::Frosted)}};
    t.applyAppDefaults(first);
    // Defaults are applied surfaceStyle, surfaceOpacity, glassVariant, accentColor, appearance,
    // each once, and each is then stored.
    QCOMPARE(order, (QStringList{"surfaceStyle", "surfaceOpacity", "glassVariant", "accentColor", "appearance"}));
    for (const char* key :
         {"theme.surfaceStyle", "theme.surfaceOpacity", "theme.glassVariant", "theme.accentColor", "theme.appearance"})
        QVERIFY2(fx.has(key), key);
    // The accent default sets both per-appearance accents to the Indigo preset.
    QCOMPARE(t.accentLight().preset, QStringLiteral("Indigo"));
    QCOMPARE(t.accentDark().preset, QStringLiteral("Indigo"));

    order.clear();
    t.applyAppDefaults({{"appearance", int(AppearanceMode::Light)},
                        {"surfaceStyle", int(SurfaceStyle::Solid)},
                        {"surfaceOpacity", 0.1}});
    // Once stored, a setting counts as chosen, so later defaults change nothing and emit no
    // signal.
    QVERIFY(order.isEmpty());
    QCOMPARE(t.surfaceStyle(), SurfaceStyle::Frosted);
    QCOMPARE(t.surfaceOpacity(), 0.77);
}

void TestThemeProfiles::appDefaultBlockedOnlyByItsOwnKey() {
    ThemeFixture fx;
    // The stored text cannot be read as a number, yet its key still counts as a choice.
    fx.set("theme.surfaceOpacity", QStringLiteral("not a number"));
    AppTheme& t = fx.start();
    const double opacity = t.surfaceOpacity();
    t.applyAppDefaults({{"surfaceOpacity", 0.2}, {"glassVariant", int(OrviaGlassVariant::Regular)}});
    // The surface opacity keeps whatever the theme made of the unreadable value, and the 0.2
    // default is dropped.
    QCOMPARE(t.surfaceOpacity(), opacity);
    // A default equal to the built-in value still fixes the setting.
    QVERIFY(fx.has("theme.glassVariant"));
}

QTEST_MAIN(TestThemeProfiles)
#include "tst_theme_profiles.moc"
