// Theme start-up: the current look from its state record or migrated from the
// older keys, the seeded or loaded profiles, and the one-time glass-era merge.
#include <QStandardPaths>
#include <QtTest>

#include "tst_theme_fixture.h"

using namespace orvia;
using orvia::testing::builtInNames;
using orvia::testing::profileNames;
using orvia::testing::ThemeFixture;

class TestThemeStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void freshInstall();
    void secondStartWritesMarker();
    void currentLook_data();
    void currentLook();
    void legacyKeysStay();
    void profileLoad_data();
    void profileLoad();
    void deletedGlassEraProfileStaysDeleted();
};

void TestThemeStartup::freshInstall() {
    ThemeFixture fx;
    fx.set("theme.accentColor", QStringLiteral("Orange"));
    AppTheme& t = fx.start();
    QCOMPARE(t.density(), Density::Comfortable);
    for (Panel panel : allCases<Panel>()) QCOMPARE(t.style(panel), PanelStyle());
    QCOMPARE(profileNames(t.profiles()), builtInNames());
    const auto stored = decodeProfiles(fx.get("appTheme.profiles.v2").toByteArray());
    QVERIFY(stored);
    QVERIFY(themeProfilesEqual(*stored, t.profiles()));
    QVERIFY(!fx.has("appTheme.builtins.glassEra"));
    QVERIFY(!fx.has("appTheme.state.v2"));
    const QByteArray orange = R"({"kind":"preset","preset":"Orange"})";
    QCOMPARE(fx.get("theme.accent.light").toByteArray(), orange);
    QCOMPARE(fx.get("theme.accent.dark").toByteArray(), orange);
}

void TestThemeStartup::secondStartWritesMarker() {
    ThemeFixture fx;
    const QList<ThemeProfile> first = fx.start().profiles();
    AppTheme& second = fx.start();
    QCOMPARE(fx.get("appTheme.builtins.glassEra"), QVariant(true));
    // Nothing inserted: the seeded list already holds both names, same ids.
    QVERIFY(themeProfilesEqual(second.profiles(), first));
}

void TestThemeStartup::currentLook_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("density");
    QTest::addColumn<PanelStyle>("main");  // sidebar (and centre, assistant for legacy rows)
    QTest::addColumn<PanelStyle>("header");

    const PanelStyle plain;
    auto state = [](const char* json) { return QVariant(QByteArray(json)); };
    const char* id = R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"_current")";
    auto stateJson = [&](const char* rest) { return state(("{" + QByteArray(id) + "," + rest + "}").constData()); };

    QTest::newRow("no keys") << QVariantMap{} << int(Density::Comfortable) << plain << plain;
    QTest::newRow("legacy compact, 0.6, Slate")
        << QVariantMap{{"appTheme.density", "Compact"}, {"appTheme.glassOpacity", 0.6}, {"appTheme.panelTint", "Slate"}}
        << int(Density::Compact) << PanelStyle(QStringLiteral("#333B47"), 0.6) << plain;
    QTest::newRow("legacy tint in lower case")
        << QVariantMap{{"appTheme.panelTint", "slate"}} << int(Density::Comfortable) << plain << plain;
    QTest::newRow("legacy sidebar tint Plum")
        << QVariantMap{{"appTheme.sidebarTint", "Plum"}} << int(Density::Comfortable)
        << PanelStyle(QStringLiteral("#3D2645"), 1.0) << plain;
    QTest::newRow("panel tint not a text: sidebar tint")
        << QVariantMap{{"appTheme.panelTint", 3}, {"appTheme.sidebarTint", "Ocean"}} << int(Density::Comfortable)
        << PanelStyle(QStringLiteral("#1C3347"), 1.0) << plain;
    QTest::newRow("panel tint wins over sidebar tint")
        << QVariantMap{{"appTheme.panelTint", "Forest"}, {"appTheme.sidebarTint", "Ocean"}} << int(Density::Comfortable)
        << PanelStyle(QStringLiteral("#1F3829"), 1.0) << plain;
    QTest::newRow("legacy opacity as text") << QVariantMap{{"appTheme.glassOpacity", "0.25"}}
                                            << int(Density::Comfortable) << PanelStyle(std::nullopt, 0.25) << plain;
    QTest::newRow("legacy opacity 0") << QVariantMap{{"appTheme.glassOpacity", 0}} << int(Density::Comfortable)
                                      << PanelStyle(std::nullopt, 0.0) << plain;
    QTest::newRow("legacy density lower case")
        << QVariantMap{{"appTheme.density", "compact"}} << int(Density::Comfortable) << plain << plain;
    QTest::newRow("state compact with header")
        << QVariantMap{{"appTheme.state.v2",
                        stateJson(R"("density":"Compact","sidebar":{"tintHex":"#010203","opacity":0.5},
                                   "center":{"opacity":1},"assistant":{"opacity":1},
                                   "header":{"opacity":0.4})")}}
        << int(Density::Compact) << PanelStyle(QStringLiteral("#010203"), 0.5) << PanelStyle(std::nullopt, 0.4);
    QTest::newRow("state density lower case, no header, other fields ignored")
        << QVariantMap{{"appTheme.state.v2", stateJson(R"("density":"compact","sidebar":{"opacity":0.9},
                                   "center":{"opacity":1},"assistant":{"opacity":1},
                                   "appearance":"Dark","surfaceOpacity":0.1)")},
                       {"appTheme.density", "Compact"}}
        << int(Density::Comfortable) << PanelStyle(std::nullopt, 0.9) << plain;
    QTest::newRow("state undecodable: legacy keys")
        << QVariantMap{{"appTheme.state.v2", state("{\"id\":1}")}, {"appTheme.panelTint", "Indigo"}}
        << int(Density::Comfortable) << PanelStyle(QStringLiteral("#29294D"), 1.0) << plain;
    QTest::newRow("state stored as text: legacy keys")
        << QVariantMap{{"appTheme.state.v2", QStringLiteral("{}")}, {"appTheme.density", "Compact"}}
        << int(Density::Compact) << plain << plain;
}

void TestThemeStartup::currentLook() {
    QFETCH(QVariantMap, stored);
    QFETCH(int, density);
    QFETCH(PanelStyle, main);
    QFETCH(PanelStyle, header);
    ThemeFixture fx;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) fx.defaults().setValue(it.key(), it.value());
    AppTheme& t = fx.start();
    QCOMPARE(int(t.density()), density);
    QCOMPARE(t.sidebar(), main);
    if (!stored.contains(QStringLiteral("appTheme.state.v2"))) {
        QCOMPARE(t.center(), main);
        QCOMPARE(t.assistant(), main);
    }
    QCOMPARE(t.header(), header);
    // Start-up itself never writes the current-look state.
    QCOMPARE(fx.has("appTheme.state.v2"), stored.contains(QStringLiteral("appTheme.state.v2")));
}

void TestThemeStartup::legacyKeysStay() {
    ThemeFixture fx;
    fx.set("appTheme.density", QStringLiteral("Compact"));
    fx.set("appTheme.glassOpacity", 0.6);
    fx.set("appTheme.panelTint", QStringLiteral("Slate"));
    fx.start();
    AppTheme& again = fx.start();
    QCOMPARE(again.center(), PanelStyle(QStringLiteral("#333B47"), 0.6));
    QCOMPARE(fx.get("appTheme.panelTint"), QVariant(QStringLiteral("Slate")));
    QCOMPARE(fx.get("appTheme.density"), QVariant(QStringLiteral("Compact")));
    QCOMPARE(fx.get("appTheme.glassOpacity"), QVariant(0.6));
    // The first look change stores the migrated look.
    again.setDensity(Density::Compact);
    const auto state = decodeProfile(fx.get("appTheme.state.v2").toByteArray());
    QVERIFY(state);
    QCOMPARE(state->assistant, PanelStyle(QStringLiteral("#333B47"), 0.6));
}

static QByteArray listOf(const QStringList& names) {
    QList<ThemeProfile> list;
    for (const QString& name : names) {
        ThemeProfile p = ThemeProfile::builtIns().at(2);
        p.name = name;
        p.author = QStringLiteral("me");
        list << p;
    }
    return *encodeProfiles(list);
}

void TestThemeStartup::profileLoad_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("marker");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("markerAfter");

    const QVariant none;
    QTest::newRow("empty array: built-ins") << QVariant(QByteArray("[]")) << none << builtInNames() << false;
    QTest::newRow("undecodable: built-ins") << QVariant(QByteArray("[{}]")) << none << builtInNames() << false;
    QTest::newRow("text instead of data: built-ins")
        << QVariant(QString::fromLatin1(listOf({"A"}))) << none << builtInNames() << false;
    QTest::newRow("both missing: inserted at the front")
        << QVariant(listOf({"Mine", "Work"})) << none << QStringList{"Liquid Aurora", "Obsidian", "Mine", "Work"}
        << true;
    QTest::newRow("marker false counts as absent")
        << QVariant(listOf({"Mine"})) << QVariant(false) << QStringList{"Liquid Aurora", "Obsidian", "Mine"} << true;
    QTest::newRow("user profile named Obsidian blocks it")
        << QVariant(listOf({"Obsidian", "Mine"})) << none << QStringList{"Liquid Aurora", "Obsidian", "Mine"} << true;
    QTest::newRow("name matched exactly")
        << QVariant(listOf({"obsidian"})) << none << QStringList{"Liquid Aurora", "Obsidian", "obsidian"} << true;
    QTest::newRow("marker set: nothing inserted")
        << QVariant(listOf({"Mine"})) << QVariant(true) << QStringList{"Mine"} << true;
}

void TestThemeStartup::profileLoad() {
    QFETCH(QVariant, stored);
    QFETCH(QVariant, marker);
    QFETCH(QStringList, names);
    QFETCH(bool, markerAfter);
    ThemeFixture fx;
    fx.set("appTheme.profiles.v2", stored);
    if (marker.isValid()) fx.set("appTheme.builtins.glassEra", marker);
    AppTheme& t = fx.start();
    QCOMPARE(profileNames(t.profiles()), names);
    QCOMPARE(fx.get("appTheme.builtins.glassEra").toBool(), markerAfter);
    const auto persisted = decodeProfiles(fx.get("appTheme.profiles.v2").toByteArray());
    QVERIFY(persisted);
    QVERIFY(themeProfilesEqual(*persisted, t.profiles()));
    // A stored profile keeps every field as it came.
    for (const auto& p : t.profiles())
        if (p.name == QLatin1String("Mine")) QCOMPARE(p.author, std::optional<QString>("me"));
}

void TestThemeStartup::deletedGlassEraProfileStaysDeleted() {
    ThemeFixture fx;
    fx.set("appTheme.profiles.v2", listOf({"Mine"}));
    AppTheme& t = fx.start();
    const ThemeProfile obsidian = t.profiles().at(1);
    QCOMPARE(obsidian.name, QStringLiteral("Obsidian"));
    t.deleteProfile(obsidian);
    AppTheme& again = fx.start();
    QCOMPARE(profileNames(again.profiles()), (QStringList{"Liquid Aurora", "Mine"}));
}

QTEST_MAIN(TestThemeStartup)
#include "tst_theme_startup.moc"
