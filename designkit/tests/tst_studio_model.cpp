// The theme studio's model: its targets and their texts, which targets a
// host's features offer, selection and hover, the typed theme name, the
// readouts, and the file actions (theme export and import, the custom
// wallpaper image) on files in temporary folders.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

#include "filedialogs.h"
#include "themestudiomodel.h"
#include "tst_theme_fixture.h"

using namespace orvia;
using orvia::testing::ThemeFixture;
using Features = ThemeStudioModel::Features;

namespace {

// Collects the saved profile names in list order, so a test can compare the whole list before and
// after an action and see additions, order and duplicates.
QStringList names(const AppTheme& theme) {
    QStringList list;
    for (const ThemeProfile& p : theme.profiles()) list << p.name;
    return list;
}

// Maps targets to their raw keys, so the result of availableTargets can be compared with a
// readable list in each data row.
QStringList raws(const QList<Target>& targets) {
    QStringList list;
    for (Target t : targets) list << studioTarget(t).raw;
    return list;
}

// Scripts the file chooser so that every later request gets this one path. An empty path answers
// with an empty list, which the model treats as a cancel. The lambda captures the path by value,
// so the caller's string need not outlive it.
void answerWith(const QString& path) {
    setChooserAnswer([path](const ChooserRequest&) { return path.isEmpty() ? QStringList{} : QStringList{path}; });
}

// Creates or truncates the file and writes the bytes; a file that cannot be opened records a test
// failure.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns an empty array when the file cannot be opened, so a missing file shows up as a content
// mismatch in QCOMPARE.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestStudioModel : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after each test function. Clearing the chooser answer stops a path
    // scripted by one test from answering the dialogs of the next.
    void cleanup() { setChooserAnswer({}); }

    void targetTexts_data();
    void targetTexts();
    void rawValuesMatchExactly_data();
    void rawValuesMatchExactly();
    void availableTargets_data();
    void availableTargets();
    void featureFlags();
    void startsOnWholeApp();
    void selectionAndHover();
    void typedNameSurvivesTargetSwitches();
    void readouts_data();
    void readouts();
    void capitalizedOptions_data();
    void capitalizedOptions();
    void optionIndexMatchesExactly();

    void saveTrimsBlanks();
    void saveTwiceGivesTwoRows();
    void exportProposesNameAndWritesFormat2();
    void exportFailureIsShownCancelIsSilent();
    void importAddsUniqueNameAndApplies();
    void importOfNonThemeChangesNothing();

    void wallpaperImageReplacesOlderCopy();
    void wallpaperImageInPlaceAndFailures();
    void wallpaperFolderNamesTheHost();
};

// Each row fixes every text of one target, and rows are named by the raw key, so a failure report
// names the target.
void TestStudioModel::targetTexts_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("panelTitle");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("summary");
    const auto row = [](Target t, const char* raw, const char* title, const char* panel, const char* symbol,
                        const char* summary) {
        QTest::newRow(raw) << int(t) << QString::fromUtf8(raw) << QString::fromUtf8(title) << QString::fromUtf8(panel)
                           << QString::fromUtf8(symbol) << QString::fromUtf8(summary);
    };
    row(Target::App, "app", "Whole app", "Whole app", "macwindow",
        "Colour scheme, accent, text size and spacing apply everywhere.");
    row(Target::Profiles, "profiles", "Themes", "Saved themes", "paintpalette",
        "A saved theme bundles every setting on this page.");
    row(Target::Wallpaper, "wallpaper", "Wallpaper", "Wallpaper", "photo",
        "Drawn behind the panels. Glass and translucent panels let it through.");
    row(Target::Sidebar, "sidebar", "Sidebar", "Sidebar", "sidebar.left", "The navigation column on the left.");
    row(Target::Header, "header", "Header bar", "Header bar", "rectangle.topthird.inset.filled",
        "Tab strips and panel title bars. With no tint, each bar follows its panel.");
    row(Target::Main, "main", "Main panel", "Main panel", "rectangle.center.inset.filled", "The large centre panel.");
    row(Target::Assistant, "assistant", "Assistant", "Assistant panel", "sidebar.right", "The column on the right.");
    row(Target::Surfaces, "surfaces", "Cards", "Cards & surfaces", "square.on.square",
        "Cards, lists and grouped rows inside the panels.");
    row(Target::Composer, "composer", "Message box", "Message box", "text.bubble",
        "Every chat input shares this glass.");
    row(Target::Buttons, "buttons", "Buttons", "Buttons", "capsule", "The default for buttons that follow the theme.");
    row(Target::Status, "status", "Status", "Status colours", "circle.hexagongrid",
        "Status dots, badges, confirm and destructive buttons, chart series.");
}

void TestStudioModel::targetTexts() {
    QFETCH(int, target);
    const StudioTargetInfo& info = studioTarget(Target(target));
    QCOMPARE(int(info.target), target);
    QTEST(info.raw, "raw");
    QTEST(info.title, "title");
    QTEST(info.panelTitle, "panelTitle");
    QTEST(info.symbol, "symbol");
    QTEST(info.summary, "summary");
    // There are eleven targets, and the list is indexed by the enum value: entry n describes
    // Target(n). That is why the int from each row can index it directly.
    QCOMPARE(studioTargets().size(), 11);
    QCOMPARE(studioTargets().at(target).target, Target(target));
    // The map handed to QML must carry the same panel title as the C++ struct.
    const QVariantMap map = StudioValues::targetInfo(Target(target));
    QCOMPARE(map.value(QStringLiteral("panelTitle")).toString(), info.panelTitle);
}

// Lookup by raw key is exact. A different case, surrounding blanks, a title or the empty string
// all find nothing, which shows here as -1.
void TestStudioModel::rawValuesMatchExactly_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("target");
    QTest::newRow("main") << "main" << int(Target::Main);
    QTest::newRow("status") << "status" << int(Target::Status);
    QTest::newRow("capitalised") << "Main" << -1;
    QTest::newRow("blanks") << " main " << -1;
    QTest::newRow("title") << "Whole app" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestStudioModel::rawValuesMatchExactly() {
    QFETCH(QString, raw);
    QFETCH(int, target);
    const auto found = studioTargetFromRaw(raw);
    // An empty optional maps to -1, so found and missing cases share one int column.
    QCOMPARE(found ? int(*found) : -1, target);
}

// The features value is a bit set: 15 is every feature, 1 the wallpaper alone, 8 the density
// alone, and 6 the header bar with the assistant panel. Wallpaper, header and assistant each add
// one target; density adds none, so 0 and 8 give the same eight targets. The kept targets stay in
// the order of the full list.
void TestStudioModel::availableTargets_data() {
    QTest::addColumn<int>("features");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"app",       "profiles", "wallpaper", "sidebar", "header", "main",
                          "assistant", "surfaces", "composer",  "buttons", "status"};
    QTest::newRow("all (default 15)") << 15 << all;
    QTest::newRow("wallpaper only") << 1 << QStringList{"app",      "profiles", "wallpaper", "sidebar", "main",
                                                        "surfaces", "composer", "buttons",   "status"};
    QTest::newRow("none") << 0 << QStringList{"app",      "profiles", "sidebar", "main",
                                              "surfaces", "composer", "buttons", "status"};
    QTest::newRow("density only gates no target")
        << 8 << QStringList{"app", "profiles", "sidebar", "main", "surfaces", "composer", "buttons", "status"};
    QTest::newRow("header and assistant") << 6 << QStringList{"app",       "profiles", "sidebar",  "header",  "main",
                                                              "assistant", "surfaces", "composer", "buttons", "status"};
}

void TestStudioModel::availableTargets() {
    QFETCH(int, features);
    QFETCH(QStringList, expected);
    QCOMPARE(raws(ThemeStudioModel::availableTargets(Features(features))), expected);
    // The instance's list follows the same gating as the static function.
    ThemeStudioModel model;
    model.setFeatures(Features(features));
    QCOMPARE(model.availableTargetList().size(), expected.size());
    // Every row starts with "app", so the first entry is the whole-app target whatever the
    // features.
    QCOMPARE(model.availableTargetList().first().toMap().value(QStringLiteral("title")).toString(),
             QStringLiteral("Whole app"));
}

void TestStudioModel::featureFlags() {
    // A new model starts with all four features on.
    QCOMPARE(int(ThemeStudioModel::AllFeatures), 15);
    ThemeStudioModel model;
    QCOMPARE(int(model.features()), 15);
    QVERIFY(model.hasWallpaper() && model.hasAssistantPanel() && model.hasHeaderBar() && model.hasDensity());
    // A member given twice is the set with it once.
    const Features twice = Features(ThemeStudioModel::WallpaperFeature) | ThemeStudioModel::WallpaperFeature;
    QCOMPARE(twice, Features(ThemeStudioModel::WallpaperFeature));
    // Setting only the wallpaper bit turns the other three off, so setFeatures replaces the set
    // rather than adding to it.
    model.setFeatures(twice);
    QVERIFY(model.hasWallpaper());
    QVERIFY(!model.hasDensity() && !model.hasHeaderBar() && !model.hasAssistantPanel());
    // The Q_FLAG is usable from QML as the number.
    QVERIFY(model.setProperty("features", 6));
    QVERIFY(model.hasHeaderBar() && model.hasAssistantPanel() && !model.hasWallpaper());
}

// A new model selects the whole app, hovers nothing (-1) and has an empty typed theme name.
void TestStudioModel::startsOnWholeApp() {
    ThemeStudioModel model;
    QCOMPARE(model.selected(), Target::App);
    QCOMPARE(model.hovered(), -1);
    QCOMPARE(model.newThemeName(), QString());
    QCOMPARE(model.selectedInfo().value(QStringLiteral("panelTitle")).toString(), QStringLiteral("Whole app"));
    QCOMPARE(model.selectedInfo().value(QStringLiteral("symbol")).toString(), QStringLiteral("macwindow"));
}

void TestStudioModel::selectionAndHover() {
    ThemeStudioModel model;
    model.setFeatures(Features(ThemeStudioModel::WallpaperFeature));
    // The spy counts selectedChanged emissions, so the test can show that a repeated or refused
    // select emits nothing.
    QSignalSpy selected(&model, &ThemeStudioModel::selectedChanged);
    model.select(Target::Surfaces);
    QCOMPARE(model.selectedInfo().value(QStringLiteral("panelTitle")).toString(), QStringLiteral("Cards & surfaces"));
    model.select(Target::Surfaces);  // the selected one again: nothing
    QCOMPARE(selected.size(), 1);
    // With only the wallpaper feature on, the header target is not offered. select ignores it,
    // keeps the old choice and emits nothing.
    model.select(Target::Header);  // not offered without the header bar
    QCOMPARE(model.selected(), Target::Surfaces);
    QCOMPARE(selected.size(), 1);

    // Entry into B reported before the exit from A: B keeps the hover.
    model.hoverEnter(Target::Sidebar);
    model.hoverEnter(Target::Main);
    // Leaving a target that no longer holds the hover leaves the hover where it is.
    model.hoverLeave(Target::Sidebar);
    QCOMPARE(model.hovered(), int(Target::Main));
    // Leaving the hovered target clears the hover to -1.
    model.hoverLeave(Target::Main);
    QCOMPARE(model.hovered(), -1);

    // Dropping a feature never leaves the selection on a missing target.
    model.setFeatures(Features(ThemeStudioModel::AllFeatures));
    model.select(Target::Assistant);
    // Without the assistant panel the selected target is no longer offered, so the selection falls
    // back to the whole-app target.
    model.setFeatures(Features(ThemeStudioModel::NoFeatures));
    QCOMPARE(model.selected(), Target::App);
}

// The typed theme name is held by the model rather than by a target's panel, so moving through
// other targets and back keeps it.
void TestStudioModel::typedNameSurvivesTargetSwitches() {
    ThemeStudioModel model;
    model.select(Target::Profiles);
    model.setNewThemeName(QStringLiteral("Half typed"));
    model.select(Target::Main);
    model.select(Target::Wallpaper);
    model.select(Target::Profiles);
    QCOMPARE(model.newThemeName(), QStringLiteral("Half typed"));
}

// Readouts truncate toward zero rather than round. Any value that is not finite, or does not fit a
// 64-bit integer, reads as an em dash.
void TestStudioModel::readouts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("percent 0.35") << "percent" << 0.35 << "35%";
    // 0.29 times 100 is 28.999999999999996 in double arithmetic, so truncation gives 28, not 29.
    QTest::newRow("percent 0.29 truncates") << "percent" << 0.29 << "28%";
    QTest::newRow("percent 0.85") << "percent" << 0.85 << "85%";
    QTest::newRow("percent 0.6") << "percent" << 0.6 << "60%";
    QTest::newRow("percent 1") << "percent" << 1.0 << "100%";
    QTest::newRow("percent NaN") << "percent" << nan << "—";
    QTest::newRow("percent infinite") << "percent" << inf << "—";
    // 1e300 times 100 is finite but far past the 64-bit integer range, so it reads as the dash,
    // like NaN.
    QTest::newRow("percent past 64 bits") << "percent" << 1e300 << "—";
    QTest::newRow("spoken 0.3") << "spoken" << 0.3 << "30 percent";
    QTest::newRow("spoken 0.29") << "spoken" << 0.29 << "28 percent";
    QTest::newRow("spoken NaN") << "spoken" << nan << "—";
    // Points truncate too: 15.75 gives 15 and 12.99 gives 12.
    QTest::newRow("points 15.75") << "points" << 15.75 << "15pt";
    QTest::newRow("points 12.99") << "points" << 12.99 << "12pt";
    QTest::newRow("points 18") << "points" << 18.0 << "18pt";
    QTest::newRow("points -inf") << "points" << -inf << "—";
    // A radius of zero or below reads "auto". A positive radius truncates, so 0.4 gives "0" rather
    // than "auto".
    QTest::newRow("radius 0") << "radius" << 0.0 << "auto";
    QTest::newRow("radius negative") << "radius" << -3.0 << "auto";
    QTest::newRow("radius 0.4") << "radius" << 0.4 << "0";
    QTest::newRow("radius 12.7") << "radius" << 12.7 << "12";
    QTest::newRow("radius 30") << "radius" << 30.0 << "30";
    QTest::newRow("radius NaN") << "radius" << nan << "—";
    // 2^63 is one past the largest signed 64-bit value, so it is out of range and reads as the
    // dash.
    QTest::newRow("radius 2^63") << "radius" << 9223372036854775808.0 << "—";
}

void TestStudioModel::readouts() {
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    // The kind column picks the readout, and any kind other than the first three goes to the
    // radius readout.
    QString got;
    if (kind == u"percent") got = StudioValues::percentReadout(value);
    else if (kind == u"spoken") got = StudioValues::spokenPercent(value);
    else if (kind == u"points") got = StudioValues::pointReadout(value);
    else got = StudioValues::radiusReadout(value);
    QCOMPARE(got, text);
}

// Each space-separated word gets an upper-case first letter and a lower-case rest, so a camel-case
// value such as glassProminent loses its inner capital.
void TestStudioModel::capitalizedOptions_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("label");
    QTest::newRow("filled") << "filled"
                            << "Filled";
    QTest::newRow("glassProminent") << "glassProminent"
                                    << "Glassprominent";
    QTest::newRow("two words") << "ultra clear"
                               << "Ultra Clear";
    QTest::newRow("medium") << "medium"
                            << "Medium";
}

void TestStudioModel::capitalizedOptions() {
    QFETCH(QString, raw);
    QTEST(StudioValues::capitalized(raw), "label");
}

// optionIndex returns the position of the entry whose value equals the given number exactly, or
// -1. For example, 1.5 lies between the named ratios yet matches none.
void TestStudioModel::optionIndexMatchesExactly() {
    const QVariantList ratios = StudioValues::namedRatios();
    QCOMPARE(ratios.size(), 3);
    QCOMPARE(ratios.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Golden φ"));
    // Entry 1 holds the square root of two at full double precision, so an exact compare is valid
    // here.
    QCOMPARE(ratios.at(1).toMap().value(QStringLiteral("value")).toDouble(), 1.4142135623730951);
    QCOMPARE(StudioValues::optionIndex(ratios, 1.618033988749895), 0);
    QCOMPARE(StudioValues::optionIndex(ratios, 1.324717957244746), 2);
    QCOMPARE(StudioValues::optionIndex(ratios, 1.5), -1);
    const QVariantList intervals = StudioValues::slideIntervals();
    // 3600 is at position 3 of the slide intervals, while 120 is not an entry at all.
    QCOMPARE(StudioValues::optionIndex(intervals, 3600.0), 3);
    QCOMPARE(StudioValues::optionIndex(intervals, 120.0), -1);
    QCOMPARE(StudioValues::textSizeDescription(AppTextSize::Largest),
             QStringLiteral("Accessibility size. Dense screens will scroll more."));
    QCOMPARE(StudioValues::textSizeDescription(AppTextSize::Standard),
             QStringLiteral("The system size \u2014 what every other app uses."));
}

// A name made only of spaces and tabs cannot be saved and leaves the profiles unchanged. A saved
// name is trimmed, added last and made current, and the typed field is then cleared.
void TestStudioModel::saveTrimsBlanks() {
    ThemeFixture fixture;
    AppTheme& theme = fixture.start();
    ThemeStudioModel model;
    model.setTheme(&theme);
    const QStringList before = names(theme);
    model.setNewThemeName(QStringLiteral("  \t "));
    // canSave and saveTheme agree, so the save button's state and the action itself give the same
    // answer for a blank name.
    QVERIFY(!model.canSave());
    QVERIFY(!model.saveTheme());
    QCOMPARE(names(theme), before);
    // Line breaks are not blanks.
    model.setNewThemeName(QStringLiteral("\n"));
    QVERIFY(model.canSave());
    model.setNewThemeName(QStringLiteral("  Night\t"));
    QVERIFY(model.canSave());
    QVERIFY(model.saveTheme());
    QCOMPARE(names(theme), before + QStringList{QStringLiteral("Night")});
    QCOMPARE(model.newThemeName(), QString());
    QVERIFY(theme.isCurrent(theme.profiles().last()));
}

// Names are not deduplicated on save, so saving the same name twice adds two profiles.
void TestStudioModel::saveTwiceGivesTwoRows() {
    ThemeFixture fixture;
    AppTheme& theme = fixture.start();
    ThemeStudioModel model;
    model.setTheme(&theme);
    const qsizetype before = theme.profiles().size();
    model.setNewThemeName(QStringLiteral("Night"));
    model.saveTheme();
    model.setNewThemeName(QStringLiteral("Night"));
    model.saveTheme();
    QCOMPARE(theme.profiles().size(), before + 2);
    QCOMPARE(names(theme).count(QStringLiteral("Night")), 2);
    // And they survive a restart.
    QCOMPARE(names(fixture.start()).count(QStringLiteral("Night")), 2);
}

// Export opens a save chooser that proposes the profile name plus ".json". It writes the chosen
// file as indented JSON with format 2, the name and an upper-case id, and leaves no temporary file
// beside it.
void TestStudioModel::exportProposesNameAndWritesFormat2() {
    ThemeFixture fixture;
    AppTheme& theme = fixture.start();
    ThemeStudioModel model;
    model.setTheme(&theme);
    const ThemeProfile dusk = theme.saveProfile(QStringLiteral("Dusk"));
    const QString target = fixture.path("chosen.json");
    answerWith(target);
    model.exportTheme(dusk);
    QCOMPARE(lastChooserRequest().kind, ChooserRequest::Kind::saveFile);
    QCOMPARE(lastChooserRequest().suggestedName, QStringLiteral("Dusk.json"));
    // A successful export leaves the error text empty.
    QCOMPARE(model.exportError(), QString());
    const QByteArray bytes = readFile(target);
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(object.value(QStringLiteral("format")).toInt(), 2);
    QCOMPARE(object.value(QStringLiteral("name")).toString(), QStringLiteral("Dusk"));
    const QString id = object.value(QStringLiteral("id")).toString();
    QCOMPARE(id, id.toUpper());
    // The space after the colon shows the output is indented rather than compact JSON.
    QVERIFY(bytes.contains("\"format\": 2"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(fixture.path(""))
                 .entryList({QStringLiteral("*.partial*"), QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden),
             QStringList{});

    // A "/" in the name cannot make a folder of the proposed name.
    ThemeProfile slashed = dusk;
    slashed.name = QStringLiteral("Dusk/Dawn");
    model.exportTheme(slashed);
    QCOMPARE(lastChooserRequest().suggestedName, QStringLiteral("Dusk-Dawn.json"));
    // Every "/" is replaced by "-", not only the first one.
    QCOMPARE(ThemeStudioModel::exportFileName(QStringLiteral("a/b/c")), QStringLiteral("a-b-c.json"));
}

// Writing into a folder that does not exist sets a non-empty error. A later cancel clears it to
// empty rather than keeping the old message.
void TestStudioModel::exportFailureIsShownCancelIsSilent() {
    ThemeFixture fixture;
    AppTheme& theme = fixture.start();
    ThemeStudioModel model;
    model.setTheme(&theme);
    const ThemeProfile dusk = theme.saveProfile(QStringLiteral("Dusk"));
    answerWith(fixture.path("no-such-folder/Dusk.json"));
    model.exportTheme(dusk);
    QVERIFY(!model.exportError().isEmpty());
    answerWith(QString());  // cancel
    model.exportTheme(dusk);
    QCOMPARE(model.exportError(), QString());
}

// Importing a file whose name is already taken adds the profile as "Dusk 2", makes it current and
// applies its look, so the surface style moves off Solid again. The chooser here is an open-file
// request, not a save one.
void TestStudioModel::importAddsUniqueNameAndApplies() {
    ThemeFixture fixture;
    AppTheme& theme = fixture.start();
    ThemeStudioModel model;
    model.setTheme(&theme);
    const ThemeProfile dusk = theme.saveProfile(QStringLiteral("Dusk"));
    const QString file = fixture.path("Dusk.json");
    // exportProfileFile returns the error text, which is empty on success.
    QCOMPARE(theme.exportProfileFile(dusk, file), QString());
    theme.setSurfaceStyle(SurfaceStyle::Solid);  // the look moves away from Dusk
    const qsizetype before = theme.profiles().size();
    answerWith(file);
    model.importTheme();
    QCOMPARE(lastChooserRequest().kind, ChooserRequest::Kind::file);
    QCOMPARE(theme.profiles().size(), before + 1);
    QCOMPARE(theme.profiles().last().name, QStringLiteral("Dusk 2"));
    QVERIFY(theme.isCurrent(theme.profiles().last()));
    QVERIFY(theme.surfaceStyle() != SurfaceStyle::Solid);
}

// A JSON file without theme content, a missing file and a cancel all leave the profiles and the
// current style unchanged, and none of them sets the export error.
void TestStudioModel::importOfNonThemeChangesNothing() {
    ThemeFixture fixture;
    AppTheme& theme = fixture.start();
    ThemeStudioModel model;
    model.setTheme(&theme);
    theme.setSurfaceStyle(SurfaceStyle::Frosted);
    const QStringList before = names(theme);
    const QString notTheme = fixture.path("notes.json");
    writeFile(notTheme, "{\"hello\": 1}");
    for (const QString& path : {notTheme, fixture.path("missing.json")}) {
        answerWith(path);
        model.importTheme();
        QCOMPARE(names(theme), before);
        QCOMPARE(theme.surfaceStyle(), SurfaceStyle::Frosted);
        QCOMPARE(model.exportError(), QString());
    }
    answerWith(QString());
    model.importTheme();
    QCOMPARE(names(theme), before);
}

// Choosing an image copies it into the wallpaper folder under its own file name and points the
// theme at that copy. Choosing another file with the same name replaces the copy.
void TestStudioModel::wallpaperImageReplacesOlderCopy() {
    // The two sources sit in separate subfolders so that both can be named beach.jpg.
    QTemporaryDir picks;
    const QString folder = ThemeStudioModel::wallpaperFolder();
    QVERIFY(folder.endsWith(QStringLiteral("/wallpaper")));
    const QString first = picks.filePath(QStringLiteral("a/beach.jpg"));
    const QString second = picks.filePath(QStringLiteral("b/beach.jpg"));
    QDir().mkpath(picks.filePath(QStringLiteral("a")));
    QDir().mkpath(picks.filePath(QStringLiteral("b")));
    writeFile(first, "first");
    writeFile(second, "second");

    ThemeFixture fixture;
    AppTheme& theme = fixture.start();
    ThemeStudioModel model;
    model.setTheme(&theme);
    answerWith(first);
    model.chooseWallpaperImage();
    const QString placed = QDir(folder).filePath(QStringLiteral("beach.jpg"));
    QCOMPARE(theme.wallpaperPath().value_or(QString()), placed);
    QCOMPARE(readFile(placed), QByteArray("first"));

    answerWith(second);
    model.chooseWallpaperImage();
    QCOMPARE(theme.wallpaperPath().value_or(QString()), placed);
    QCOMPARE(readFile(placed), QByteArray("second"));
    // Afterwards the folder holds only the current copy.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("beach.jpg")});
    // The older copy lies in the Trash with its .trashinfo; the chosen files stay.
    const QString trash = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Trash"));
    const QStringList trashed = QDir(trash + QStringLiteral("/files")).entryList(QDir::Files);
    QCOMPARE(trashed.size(), 1);
    // The one trashed file holds the first contents, so it is the replaced copy and not the new
    // one.
    QCOMPARE(readFile(trash + QStringLiteral("/files/") + trashed.first()), QByteArray("first"));
    QVERIFY(QFile::exists(trash + QStringLiteral("/info/") + trashed.first() + QStringLiteral(".trashinfo")));
    QVERIFY(QFile::exists(first) && QFile::exists(second));
}

// placeWallpaperImage returns the path the theme should use: the copy in the folder on success, or
// the chosen path itself when the copy cannot be made.
void TestStudioModel::wallpaperImageInPlaceAndFailures() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("wallpaper"));
    const QString chosen = dir.filePath(QStringLiteral("sea.png"));
    writeFile(chosen, "sea");
    const QString placed = ThemeStudioModel::placeWallpaperImage(chosen, folder);
    QCOMPARE(placed, QDir(folder).filePath(QStringLiteral("sea.png")));
    // The file already at its place is used where it is, never trashed.
    QCOMPARE(ThemeStudioModel::placeWallpaperImage(placed, folder), placed);
    QCOMPARE(readFile(placed), QByteArray("sea"));
    // A file that cannot be read is used in place; the folder keeps its copy.
    const QString missing = dir.filePath(QStringLiteral("gone/sea.png"));
    QCOMPARE(ThemeStudioModel::placeWallpaperImage(missing, folder), missing);
    QCOMPARE(readFile(placed), QByteArray("sea"));
    // A folder that cannot be made: the chosen file in place.
    writeFile(dir.filePath(QStringLiteral("blocker")), "x");
    QCOMPARE(ThemeStudioModel::placeWallpaperImage(chosen, dir.filePath(QStringLiteral("blocker/wallpaper"))), chosen);
    // The failed attempt leaves the earlier copy as the folder's only file.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sea.png")});
}

// The folder is the generic data location, then the desktop file name (or OrviaDesignKit when none
// is set), then /wallpaper.
void TestStudioModel::wallpaperFolderNamesTheHost() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QCOMPARE(ThemeStudioModel::wallpaperFolder(), data + QStringLiteral("/OrviaDesignKit/wallpaper"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.host"));
    QCOMPARE(ThemeStudioModel::wallpaperFolder(), data + QStringLiteral("/org.example.host/wallpaper"));
    // Clearing the desktop file name restores the default folder for any test that runs
    // afterwards.
    QGuiApplication::setDesktopFileName(QString());
}

// QTEST_MAIN creates the application object and runs each private slot as a test, calling cleanup
// after each one.
QTEST_MAIN(TestStudioModel)
#include "tst_studio_model.moc"
