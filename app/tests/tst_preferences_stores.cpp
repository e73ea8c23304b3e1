// The preference stores: what they read from absent, wrong-typed and stored
// values, how add and remove normalise and refuse, what is written when, and
// that two holders of one list never drop each other's entries.
#include "customexcludes.h"
#include "homefolder.h"
#include "keeppreferences.h"
#include "pathkey.h"
#include "platformcolors.h"
#include "protectedfolders.h"
#include "themestore.h"
#include "userdefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvaro::app;

namespace {

// A shorthand for the shared store. init clears it before every test and data row.
orvia::UserDefaults& defaults() { return orvia::UserDefaults::standard(); }

// Turns a QStringList into a QVariantList of string variants, the list form the tests store
// directly to act as earlier saved values.
QVariantList variantList(const QStringList& list) {
    QVariantList out;
    for (const QString& s : list) out << s;
    return out;
}

}  // namespace

class PreferencesStoresTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The test stops at once if the temporary folder could not be made, because every later write
    // goes to a file inside it.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        defaults().setStorageFile(m_dir.filePath(QStringLiteral("defaults.json")));
    }

    // Clears every key before each test and row, so each case starts from a first start with
    // nothing stored.
    void init() {
        for (const QString& key : defaults().keys()) defaults().remove(key);
    }

    // --- accent themes ------------------------------------------------

    void accentTable_data() {
        // Each row gives the stored raw text of an accent, its shown name, and its colour in dark
        // and in light mode as lowercase #rrggbb.
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dark");
        QTest::addColumn<QString>("light");
        QTest::newRow("mint") << "mint"
                              << "Mint"
                              << "#22d3a7"
                              << "#0e8a6c";
        QTest::newRow("indigo") << "indigo"
                                << "Indigo"
                                << "#6366f1"
                                << "#4338ca";
        QTest::newRow("blue") << "blue"
                              << "Blue"
                              << "#3b82f6"
                              << "#1d4ed8";
        QTest::newRow("purple") << "purple"
                                << "Purple"
                                << "#a855f7"
                                << "#7e22ce";
        QTest::newRow("teal") << "teal"
                              << "Teal"
                              << "#14b8a6"
                              << "#0f766e";
        QTest::newRow("green") << "green"
                               << "Green"
                               << "#22c55e"
                               << "#15803d";
        QTest::newRow("amber") << "amber"
                               << "Amber"
                               << "#f59e0b"
                               << "#b45309";
        QTest::newRow("rose") << "rose"
                              << "Rose"
                              << "#f43f5e"
                              << "#be123c";
    }

    void accentTable() {
        QFETCH(QString, raw);
        QFETCH(QString, name);
        QFETCH(QString, dark);
        QFETCH(QString, light);
        // accentThemeFromRaw yields a value that tests true and is then dereferenced. Converting
        // it back with accentThemeRaw must give the same raw text.
        const auto theme = accentThemeFromRaw(raw);
        QVERIFY(theme);
        QCOMPARE(accentThemeRaw(*theme), raw);
        QCOMPARE(accentThemeName(*theme), name);
        // QColor::name() gives the lowercase #rrggbb form. The alphaF check adds that the dark
        // colour is fully opaque.
        QCOMPARE(accentThemeColor(*theme, true).name(), dark);
        QCOMPARE(accentThemeColor(*theme, false).name(), light);
        QCOMPARE(accentThemeColor(*theme, true).alphaF(), 1.0);
    }

    void systemAccentFollowsTheDesktop() {
        // The system accent has no fixed colour of its own. In each mode it must equal the
        // platform's accent colour for that mode.
        QCOMPARE(accentThemeName(AccentTheme::system), QStringLiteral("System"));
        QCOMPARE(accentThemeColor(AccentTheme::system, true), orvia::systemColor(orvia::SystemColor::Accent, true));
        QCOMPARE(accentThemeColor(AccentTheme::system, false), orvia::systemColor(orvia::SystemColor::Accent, false));
    }

    void storedAccentReads_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<AccentTheme>("expected");
        // Absent, wrongly cased, unknown or non-text values all read as mint. "Rose" with a
        // capital letter does not match "rose", so the match is exact.
        QTest::newRow("absent") << QVariant() << AccentTheme::mint;
        QTest::newRow("rose") << QVariant(QStringLiteral("rose")) << AccentTheme::rose;
        QTest::newRow("system") << QVariant(QStringLiteral("system")) << AccentTheme::system;
        QTest::newRow("other letter case") << QVariant(QStringLiteral("Rose")) << AccentTheme::mint;
        QTest::newRow("unknown text") << QVariant(QStringLiteral("orange")) << AccentTheme::mint;
        QTest::newRow("wrong type") << QVariant(qint64(3)) << AccentTheme::mint;
    }

    void storedAccentReads() {
        QFETCH(QVariant, stored);
        QFETCH(AccentTheme, expected);
        defaults().setValue(QStringLiteral("accentTheme"), stored);
        // The store is built after the value is set, so the value it reports comes from the stored
        // value set in this row.
        ThemeStore store(nullptr);
        QCOMPARE(store.accent(), expected);
        // Reading writes nothing back.
        QCOMPARE(defaults().value(QStringLiteral("accentTheme")), orvia::UserDefaults::normalized(stored));
    }

    void accentWritesEveryAssignmentAndNotifiesOnChange() {
        ThemeStore store(nullptr);
        QSignalSpy spy(&store, &ThemeStore::accentChanged);
        // Changing the accent emits accentChanged once, stores the raw text "rose", and moves both
        // mode colours to the rose entries of the table.
        store.setAccent(AccentTheme::rose);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(defaults().value(QStringLiteral("accentTheme")).toString(), QStringLiteral("rose"));
        QCOMPARE(store.darkColor().name(), QStringLiteral("#f43f5e"));
        QCOMPARE(store.lightColor().name(), QStringLiteral("#be123c"));
        defaults().remove(QStringLiteral("accentTheme"));
        // Setting the same accent again writes it again, restoring the key removed just above, but
        // emits no second signal. A new store then reads rose.
        store.setAccent(AccentTheme::rose);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(defaults().value(QStringLiteral("accentTheme")).toString(), QStringLiteral("rose"));
        QCOMPARE(ThemeStore(nullptr).accent(), AccentTheme::rose);
    }

    void requestedScheme_data() {
        QTest::addColumn<int>("colorScheme");
        QTest::addColumn<int>("surface");
        QTest::addColumn<QString>("expected");
        // The rows show that surface 2 yields "dark" for any of the schemes 0, 1 and 2. Otherwise
        // scheme 2 gives "dark" and scheme 1 gives "light".
        QTest::newRow("dark on glass") << 2 << 0 << "dark";
        QTest::newRow("light on instrument") << 1 << 2 << "dark";
        QTest::newRow("system on instrument") << 0 << 2 << "dark";
        QTest::newRow("light on solid") << 1 << 1 << "light";
        // Scheme 0, 7 or -1 gives an empty string, meaning no scheme is requested.
        QTest::newRow("system") << 0 << 0 << "";
        QTest::newRow("out of range") << 7 << 0 << "";
        QTest::newRow("negative") << -1 << 1 << "";
    }

    void requestedScheme() {
        QFETCH(int, colorScheme);
        QFETCH(int, surface);
        QFETCH(QString, expected);
        QCOMPARE(requestedColorScheme(colorScheme, surface), expected);
    }

    void pickerLists() {
        QStringList names;
        // themes() is a list of maps, each with a "name". The eight fixed accents come in table
        // order, with System last.
        for (const QVariant& v : ThemeStore::themes()) names << v.toMap().value(QStringLiteral("name")).toString();
        QCOMPARE(names, (QStringList{"Mint", "Indigo", "Blue", "Purple", "Teal", "Green", "Amber", "Rose", "System"}));
    }

    // --- Never Scan rules ---------------------------------------------

    void excludeAdd_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("stored");
        // add trims surrounding whitespace, including the line break, and drops trailing slashes.
        // "//" and "/" both keep a single "/" as the root.
        QTest::newRow("name with spaces") << "  node_modules \n" << true << "node_modules";
        QTest::newRow("typed name") << "  Taxes  " << true << "Taxes";
        QTest::newRow("path with slash") << "/Users/me/Movies/" << true << "/Users/me/Movies";
        QTest::newRow("double slashes") << "/Volumes/Backup//" << true << "/Volumes/Backup";
        QTest::newRow("root") << "/" << true << "/";
        QTest::newRow("double root") << "//" << true << "/";
        QTest::newRow("dot name") << ".git" << true << ".git";
        // "Photos/" loses its trailing slash and is stored as the name "Photos", not as a path.
        QTest::newRow("trailing slash name") << "Photos/" << true << "Photos";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("spaces only") << "   \t " << false << "";
        // Refused: text that is empty or only whitespace, any text with an inner slash that does
        // not start with "/", and a path that starts with "~".
        QTest::newRow("relative path") << "a/b" << false << "";
        QTest::newRow("tilde path") << "~/Library" << false << "";
        QTest::newRow("Photos/2019") << "Photos/2019" << false << "";
    }

    void excludeAdd() {
        QFETCH(QString, typed);
        QFETCH(bool, added);
        QFETCH(QString, stored);
        CustomExcludes store;
        QSignalSpy spy(&store, &CustomExcludes::rulesChanged);
        // After a successful add there is exactly one rulesChanged and the key is written. A
        // refused add emits nothing and leaves the key absent.
        QCOMPARE(store.add(typed), added);
        QCOMPARE(store.rules(), added ? QStringList{stored} : QStringList());
        QCOMPARE(spy.count(), added ? 1 : 0);
        QCOMPARE(defaults().contains(QStringLiteral("customExcludes")), added);
        const CustomExcludes::Split split = CustomExcludes::storedRules();
        // storedRules sorts by the leading slash: "/Users/me/Movies" goes to paths and "Taxes"
        // goes to names.
        if (added) QCOMPARE(stored.startsWith(u'/') ? split.paths : split.names, QStringList{stored});
    }

    void excludeRefusesWhatIsListedAfterNormalising() {
        CustomExcludes store;
        // Duplicates are checked after normalising, so "Photos/" and " Photos " both count as the
        // already listed "Photos".
        QVERIFY(store.add(QStringLiteral("Photos")));
        QVERIFY(!store.add(QStringLiteral("Photos/")));
        QVERIFY(!store.add(QStringLiteral(" Photos ")));
        QCOMPARE(store.rules(), QStringList{QStringLiteral("Photos")});
    }

    void excludeRemoveRewritesAndNotifiesAlways() {
        defaults().setValue(QStringLiteral("customExcludes"),
                            variantList({QStringLiteral("a"), QStringLiteral("/b"), QStringLiteral("a")}));
        CustomExcludes store;
        QSignalSpy spy(&store, &CustomExcludes::rulesChanged);
        // The stored list holds "a" twice, and a single remove drops both copies, leaving only
        // "/b".
        store.remove(QStringLiteral("a"));
        QCOMPARE(store.rules(), QStringList{QStringLiteral("/b")});
        QCOMPARE(spy.count(), 1);
        defaults().remove(QStringLiteral("customExcludes"));  // also drops the list in memory
        spy.clear();
        // Removing a rule that is not listed still emits rulesChanged once and writes the list,
        // here an empty one, where before the key was absent.
        store.remove(QStringLiteral("missing"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(defaults().value(QStringLiteral("customExcludes")), QVariant(QVariantList()));
    }

    void storedRulesSplit_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("paths");
        // Order is kept within each half. "/tmp" comes before "/Volumes/X" in paths, just as in
        // the stored list.
        QTest::newRow("mixed, in order") << QVariant(variantList({"/tmp", ".DS_Store", "/Volumes/X", "cache"}))
                                         << QStringList{".DS_Store", "cache"} << QStringList{"/tmp", "/Volumes/X"};
        QTest::newRow("absent") << QVariant() << QStringList() << QStringList();
        QTest::newRow("empty") << QVariant(QVariantList()) << QStringList() << QStringList();
        // One non-string entry empties both halves, rather than only that entry being skipped. A
        // single string stored instead of a list also reads as nothing.
        QTest::newRow("not strings") << QVariant(QVariantList{qint64(1), QStringLiteral("a")}) << QStringList()
                                     << QStringList();
        QTest::newRow("a text") << QVariant(QStringLiteral("cache")) << QStringList() << QStringList();
        // storedRules does not normalise again. " a/b " does not start with a slash, so it goes to
        // names exactly as stored, spaces included.
        QTest::newRow("taken as stored") << QVariant(variantList({" a/b "})) << QStringList{" a/b "} << QStringList();
    }

    void storedRulesSplit() {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, names);
        QFETCH(QStringList, paths);
        defaults().setValue(QStringLiteral("customExcludes"), stored);
        const CustomExcludes::Split split = CustomExcludes::storedRules();
        QCOMPARE(split.names, names);
        QCOMPARE(split.paths, paths);
    }

    void nameField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("spaces") << "   " << false;
        // A tab and a no-break space count as blank, so the field stays disabled. A lone line
        // break counts as text and enables it.
        QTest::newRow("tab and no-break space") << QStringLiteral("\t\u00a0 ") << false;
        QTest::newRow("line break counts") << "\n" << true;
        QTest::newRow("name") << "  Taxes  " << true;
    }

    void nameField() {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QCOMPARE(CustomExcludes::hasNameText(text), enabled);
    }

    // --- protected folders --------------------------------------------

    void protectAdd_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("stored");
        // A folder must be an absolute path. A trailing space and then a trailing slash are
        // dropped, so "/Users/me/Photos/ " is stored as "/Users/me/Photos".
        QTest::newRow("trailing slash and space") << "/Users/me/Photos/ " << true << "/Users/me/Photos";
        QTest::newRow("root") << "/" << true << "/";
        QTest::newRow("relative") << "Photos" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("spaces") << "  " << false << "";
        QTest::newRow("tilde") << "~/Photos" << false << "";
    }

    void protectAdd() {
        QFETCH(QString, typed);
        QFETCH(bool, added);
        QFETCH(QString, stored);
        ProtectedFolders store(nullptr);
        QCOMPARE(store.add(typed), added);
        QCOMPARE(store.folders(), added ? QStringList{stored} : QStringList());
        // A refused folder leaves the key absent, not stored as an empty list.
        QCOMPARE(defaults().value(QStringLiteral("protectedFolders")),
                 added ? QVariant(variantList({stored})) : QVariant());
    }

    void protectTwiceWritesNothing() {
        ProtectedFolders store(nullptr);
        QVERIFY(store.add(QStringLiteral("/Users/me/Photos")));
        QSignalSpy written(&defaults(), &orvia::UserDefaults::valueChanged);
        // Adding a folder that is already protected returns false and causes no write at all: the
        // store's valueChanged spy stays at 0.
        QVERIFY(!store.add(QStringLiteral("/Users/me/Photos")));
        QCOMPARE(written.count(), 0);
        // Removing a folder that is not listed leaves the list unchanged.
        store.remove(QStringLiteral("/elsewhere"));
        QCOMPARE(store.folders(), QStringList{QStringLiteral("/Users/me/Photos")});
    }

    void protectedListWrongTypeIsEmpty() {
        // A plain string, or a list with one non-string entry, reads as an empty folder list, not
        // as a partial one.
        defaults().setValue(QStringLiteral("protectedFolders"), QStringLiteral("/a"));
        QCOMPARE(ProtectedFolders(nullptr).folders(), QStringList());
        defaults().setValue(QStringLiteral("protectedFolders"), QVariantList{QStringLiteral("/a"), true});
        QCOMPARE(ProtectedFolders(nullptr).folders(), QStringList());
    }

    // A folder whose name is not UTF-8 is stored by its exact bytes, through
    // the settings file and back, in both path lists; paths stored as text
    // (also every path stored before bytes were kept) still read.
    void listsKeepExactBytes() {
        // The last byte is not valid UTF-8. pathKey turns the raw bytes into the string the stores
        // take, and pathBytes turns it back.
        const QByteArray bytes("/data/d\xff");
        const QString key = pathKey(bytes);
        ProtectedFolders protect(nullptr);
        QVERIFY(protect.add(key));
        CustomExcludes never;
        QVERIFY(never.add(key));
        QVERIFY(never.add(QStringLiteral("caf\u00e9")));
        // The protected entry is stored as a byte array, not as text, so its exact bytes reach the
        // file.
        QCOMPARE(defaults().value(QStringLiteral("protectedFolders")), QVariant(QVariantList{bytes}));
        defaults().setStorageFile(m_dir.filePath(QStringLiteral("defaults.json")));  // read back from the file
        // After the reload from the file, both the protected list and the path half of the Never
        // Scan rules give back the same key. The UTF-8 name stays a name.
        QCOMPARE(ProtectedFolders(nullptr).folders(), QStringList{key});
        QCOMPARE(CustomExcludes::storedRules().paths, QStringList{key});
        QCOMPARE(CustomExcludes::storedRules().names, QStringList{QStringLiteral("caf\u00e9")});
        // Converting the read-back key with pathBytes gives the original bytes, so nothing was
        // lost on the way through the file.
        QCOMPARE(pathBytes(protect.folders().front()), bytes);

        const QStringList older{QStringLiteral("/old/caf\u00e9"), QStringLiteral("/old/x\uFFFD")};
        defaults().setValue(QStringLiteral("protectedFolders"), variantList(older));
        // Entries stored as text read back unchanged, including one containing U+FFFD.
        QCOMPARE(ProtectedFolders(nullptr).folders(), older);
        // Removing a text entry matches it as text and rewrites the list with only the remaining
        // entry.
        protect.remove(older.front());
        QCOMPARE(defaults().value(QStringLiteral("protectedFolders")), QVariant(variantList({older.back()})));
    }

    // Two holders (the settings window's list and a results screen) of one
    // list: neither drops the other's folder, and each sees the other's
    // change at once.
    void holdersNeverDropEachOthersFolders() {
        ProtectedFolders settings(nullptr);
        ProtectedFolders screen(nullptr);
        QSignalSpy seen(&settings, &ProtectedFolders::foldersChanged);
        // A folder added through one holder shows up in the other holder at once and fires that
        // holder's foldersChanged once.
        QVERIFY(screen.add(QStringLiteral("/data/one")));
        QCOMPARE(settings.folders(), QStringList{QStringLiteral("/data/one")});
        QCOMPARE(seen.count(), 1);
        // An in-memory list that went stale is re-read before a change.
        settings.setFolders({});
        // The stale, emptied list of settings is re-read before the add, so the stored list keeps
        // "/data/one" and appends "/data/two".
        QVERIFY(settings.add(QStringLiteral("/data/two")));
        QCOMPARE(storedStringList(QStringLiteral("protectedFolders")),
                 (QStringList{QStringLiteral("/data/one"), QStringLiteral("/data/two")}));
        screen.setFolders({QStringLiteral("/data/two")});
        // The screen's in-memory list holds only "/data/two", yet the remove keeps "/data/one" in
        // storage, and settings sees the result.
        screen.remove(QStringLiteral("/data/two"));
        QCOMPARE(storedStringList(QStringLiteral("protectedFolders")), QStringList{QStringLiteral("/data/one")});
        QCOMPARE(settings.folders(), QStringList{QStringLiteral("/data/one")});
        // Refused when another holder already stored it.
        QVERIFY(screen.add(QStringLiteral("/data/three")));
        settings.setFolders({});
        // settings holds an emptied list, but "/data/three/" normalises to the folder the screen
        // already stored, so the add is refused.
        QVERIFY(!settings.add(QStringLiteral("/data/three/")));
    }

    void excludeHoldersFollowEachOther() {
        CustomExcludes a;
        CustomExcludes b;
        // Adding through a sees the rule in b at once. b's emptied list is then re-read before its
        // own add, so a ends with both rules in order.
        QVERIFY(a.add(QStringLiteral("cache")));
        QCOMPARE(b.rules(), QStringList{QStringLiteral("cache")});
        b.setRules({});
        QVERIFY(b.add(QStringLiteral("/tmp")));
        QCOMPARE(a.rules(), (QStringList{QStringLiteral("cache"), QStringLiteral("/tmp")}));
    }

    void sharedProtectedFoldersIsOne() {
        // shared() returns the same object on every call, and create returns that same address.
        QCOMPARE(&ProtectedFolders::shared(), &ProtectedFolders::shared());
        QCOMPARE(ProtectedFolders::create(nullptr, nullptr), &ProtectedFolders::shared());
        QVERIFY(ProtectedFolders::shared().add(QStringLiteral("/shared")));
        // A folder added through the shared holder is read by a newly built holder, so the shared
        // one writes to the same stored list.
        QCOMPARE(ProtectedFolders(nullptr).folders(), QStringList{QStringLiteral("/shared")});
    }

    // --- keep preferences ---------------------------------------------

    void firstStartReadsDefaultsAndWritesNothing() {
        KeepPreferences keep;
        // With nothing stored the preferences are: no preferred folders, the suggested avoid list,
        // the oldest copy as fallback, and no type rules. Reading them writes nothing.
        QCOMPARE(keep.preferUnder(), QStringList());
        QCOMPARE(keep.avoidUnder(), KeepPreferences::suggestedAvoid());
        QCOMPARE(keep.fallback(), KeepFallback::oldest);
        QCOMPARE(keep.byType(), QList<KeepTypeRule>());
        // The summary names avoided folders by their last part: home/Downloads, home/Desktop and
        // /tmp show as "Downloads, Desktop, tmp".
        QCOMPARE(keep.summary(), QStringLiteral("the oldest copy outside Downloads, Desktop, tmp"));
        QCOMPARE(defaults().keys(), QStringList());
        const QString home = userHomeFolder();
        // The suggested avoid list is built from userHomeFolder(), so it follows the current home
        // rather than a fixed path.
        QCOMPARE(KeepPreferences::suggestedAvoid(),
                 (QStringList{home + "/Downloads", home + "/Desktop", QStringLiteral("/tmp")}));
    }

    void storedKeepValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("summary");
        const QString suggested = QStringLiteral(" outside Downloads, Desktop, tmp");
        // A stored empty list stays empty, so no "outside" part appears. Any wrongly typed
        // keepAvoid, by contrast, reads as the suggested list.
        QTest::newRow("empty keepAvoid stays empty") << "keepAvoid" << QVariant(QVariantList()) << "the oldest copy";
        QTest::newRow("keepAvoid of wrong type")
            << "keepAvoid" << QVariant(QStringLiteral("/tmp")) << "the oldest copy" + suggested;
        QTest::newRow("keepAvoid with a number")
            << "keepAvoid" << QVariant(QVariantList{qint64(1)}) << "the oldest copy" + suggested;
        QTest::newRow("fallback newest") << "keepFallback" << QVariant(QStringLiteral("newest"))
                                         << "the newest copy" + suggested;
        // The fallback text is matched exactly: "Newest" and a number both read as the oldest
        // copy.
        QTest::newRow("fallback unknown text")
            << "keepFallback" << QVariant(QStringLiteral("Newest")) << "the oldest copy" + suggested;
        QTest::newRow("fallback of wrong type")
            << "keepFallback" << QVariant(qint64(1)) << "the oldest copy" + suggested;
        QTest::newRow("keepPrefer of wrong type")
            << "keepPrefer" << QVariant(QStringLiteral("/a")) << "the oldest copy" + suggested;
        // keepByType is read only from bytes holding JSON rules that each have ext, preferUnder,
        // avoidUnder and fallback. Broken JSON, a missing key, or the same JSON stored as text all
        // give no rules.
        QTest::newRow("keepByType not JSON")
            << "keepByType" << QVariant(QByteArray("[{")) << "the oldest copy" + suggested;
        QTest::newRow("keepByType missing a key")
            << "keepByType" << QVariant(QByteArray(R"([{"ext":"jpg","preferUnder":[],"fallback":"oldest"}])"))
            << "the oldest copy" + suggested;
        QTest::newRow("keepByType as text")
            << "keepByType"
            << QVariant(QStringLiteral(R"([{"ext":"jpg","preferUnder":[],"avoidUnder":[],"fallback":"oldest"}])"))
            << "the oldest copy" + suggested;
        // One valid rule is counted in the summary as "1 rule by type" before the fallback part.
        QTest::newRow("keepByType one rule")
            << "keepByType"
            << QVariant(QByteArray(R"([{"ext":"jpg","preferUnder":["/p"],"avoidUnder":[],"fallback":"newest"}])"))
            << "1 rule by type; else the oldest copy" + suggested;
    }

    void storedKeepValues() {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, summary);
        defaults().setValue(key, stored);
        KeepPreferences keep;
        QCOMPARE(keep.summary(), summary);
        // Reading a bad value neither removes it nor writes other keys: only the key set in this
        // row remains.
        QCOMPARE(defaults().keys(), QStringList{key});
    }

    void summaries_data() {
        QTest::addColumn<QStringList>("prefer");
        QTest::addColumn<QStringList>("avoid");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("expected");
        // Preferred folders under the given home show with "~" in place of the home, and others
        // show in full. Avoided folders show by last part, so "/Users/me/Downloads" and "/tmp"
        // become "Downloads, tmp".
        QTest::newRow("everything") << QStringList{"/Users/me/Photos", "/Volumes/Archive"}
                                    << QStringList{"/Users/me/Downloads", "/tmp"} << int(KeepFallback::newest) << 2
                                    << "the copy in ~/Photos, then /Volumes/Archive; 2 rules by type; else the newest "
                                       "copy outside Downloads, tmp";
        QTest::newRow("one rule, shortest path") << QStringList() << QStringList() << int(KeepFallback::shortestPath)
                                                 << 1 << "1 rule by type; else the copy with the shortest path";
        QTest::newRow("home itself") << QStringList{"/Users/me"} << QStringList() << int(KeepFallback::oldest) << 0
                                     << "the copy in ~; else the oldest copy";
        // "/Users/meta" only shares text with "/Users/me" and is not inside it, so it is not
        // shortened. An avoided "/" shows as "/".
        QTest::newRow("not inside home") << QStringList{"/Users/meta"} << QStringList{"/"} << int(KeepFallback::oldest)
                                         << 0 << "the copy in /Users/meta; else the oldest copy outside /";
        QTest::newRow("fallback alone") << QStringList() << QStringList() << int(KeepFallback::newest) << 0
                                        << "the newest copy";
    }

    void summaries() {
        QFETCH(QStringList, prefer);
        QFETCH(QStringList, avoid);
        QFETCH(int, fallback);
        QFETCH(int, rules);
        QFETCH(QString, expected);
        // The home is passed in as "/Users/me", so the expected text does not depend on the
        // machine's real home folder.
        QCOMPARE(KeepPreferences::summaryOf(prefer, avoid, KeepFallback(fallback), rules, QStringLiteral("/Users/me")),
                 expected);
    }

    // The sheet's edits, each from the same start: /a, /b, /c preferred, /x
    // avoided, rules for .jpg and .png, the newest copy as the fallback.
    void keepRuleEdits_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("prefer");
        QTest::addColumn<QStringList>("avoid");
        QTest::addColumn<QStringList>("exts");  // the rules' extensions, in order
        const QStringList abc{"/a", "/b", "/c"};
        const QStringList both{".jpg", ".png"};
        // addPreferred appends. A folder already listed, or an empty argument, changes nothing.
        QTest::newRow("add preferred") << "addPreferred /d" << QStringList{"/a", "/b", "/c", "/d"} << QStringList{"/x"}
                                       << both;
        QTest::newRow("add preferred twice") << "addPreferred /b" << abc << QStringList{"/x"} << both;
        QTest::newRow("add nothing") << "addPreferred " << abc << QStringList{"/x"} << both;
        QTest::newRow("add avoided") << "addAvoided /y" << abc << QStringList{"/x", "/y"} << both;
        // movePreferredUp(2) swaps the entry at 2 with the one at 1, turning /a, /b, /c into /a,
        // /c, /b. Indices 0 and 3 change nothing.
        QTest::newRow("move up") << "movePreferredUp 2" << QStringList{"/a", "/c", "/b"} << QStringList{"/x"} << both;
        QTest::newRow("move the first up") << "movePreferredUp 0" << abc << QStringList{"/x"} << both;
        QTest::newRow("move past the end") << "movePreferredUp 3" << abc << QStringList{"/x"} << both;
        QTest::newRow("remove preferred")
            << "removePreferred 0" << QStringList{"/b", "/c"} << QStringList{"/x"} << both;
        QTest::newRow("remove avoided") << "removeAvoided 0" << abc << QStringList() << both;
        // Removing by an index outside the list changes nothing.
        QTest::newRow("remove outside") << "removeAvoided 5" << abc << QStringList{"/x"} << both;
        QTest::newRow("new type rule") << "addTypeRule .pdf" << abc << QStringList{"/x"}
                                       << QStringList{".jpg", ".png", ".pdf"};
        // Adding a rule for an extension that already has one drops the old rule and appends the
        // new one at the end, so .jpg moves after .png.
        QTest::newRow("type rule replaced")
            << "addTypeRule .jpg" << abc << QStringList{"/x"} << QStringList{".png", ".jpg"};
        QTest::newRow("type rule removed") << "removeTypeRule .jpg" << abc << QStringList{"/x"} << QStringList{".png"};
    }
    void keepRuleEdits() {
        QFETCH(QString, edit);
        QFETCH(QStringList, prefer);
        QFETCH(QStringList, avoid);
        QFETCH(QStringList, exts);
        KeepPreferences keep;
        keep.setPreferUnder({"/a", "/b", "/c"});
        keep.setAvoidUnder({"/x"});
        keep.setFallback(KeepFallback::newest);
        keep.setByType({KeepTypeRule{".jpg", {"/j"}, {}, KeepFallback::oldest},
                        KeepTypeRule{".png", {"/p"}, {}, KeepFallback::oldest}});
        // The call name is the text before the first space. For "addPreferred " the argument is
        // empty, which exercises the refused add.
        const QString call = edit.section(u' ', 0, 0);
        const QString arg = edit.section(u' ', 1);
        if (call == "addPreferred") keep.addPreferred(arg);
        else if (call == "addAvoided") keep.addAvoided(arg);
        else if (call == "movePreferredUp") keep.movePreferredUp(arg.toInt());
        else if (call == "removePreferred") keep.removePreferred(arg.toInt());
        else if (call == "removeAvoided") keep.removeAvoided(arg.toInt());
        else if (call == "addTypeRule") keep.addTypeRule(arg, QStringLiteral("/t"));
        else if (call == "removeTypeRule") keep.removeTypeRule(arg);
        else QFAIL("unknown edit");
        QCOMPARE(keep.preferUnder(), prefer);
        QCOMPARE(keep.avoidUnder(), avoid);
        QStringList shownExts;
        for (const KeepTypeRule& r : keep.byType()) shownExts << r.ext;
        QCOMPARE(shownExts, exts);
        if (call == "addTypeRule") {
            QCOMPARE(keep.byType().last().preferUnder, QStringList{"/t"});
            // A newly added type rule prefers only the folder passed in and takes the overall
            // fallback current at the time, newest here, not the oldest copy that the other rules
            // hold.
            QCOMPARE(keep.byType().last().fallback, KeepFallback::newest);
        }
        // A fresh instance already sees each edit, so every edit is written at once, not on some
        // later save.
        KeepPreferences next;  // stored at once
        QCOMPARE(next.preferUnder(), prefer);
        QCOMPARE(next.byType().size(), exts.size());
    }

    void keepAssignmentsWriteAlwaysAndNotifyOnChange() {
        KeepPreferences keep;
        QSignalSpy fallbackSpy(&keep, &KeepPreferences::fallbackChanged);
        QSignalSpy summarySpy(&keep, &KeepPreferences::summaryChanged);
        // Setting the fallback it already has still writes "oldest" to the store but emits no
        // fallbackChanged.
        keep.setFallback(KeepFallback::oldest);
        QCOMPARE(fallbackSpy.count(), 0);
        QCOMPARE(defaults().value(QStringLiteral("keepFallback")).toString(), QStringLiteral("oldest"));
        // The raw text "shortest_path" maps to KeepFallback::shortestPath and emits
        // fallbackChanged and summaryChanged once each.
        keep.setFallbackRaw(QStringLiteral("shortest_path"));
        QCOMPARE(fallbackSpy.count(), 1);
        QCOMPARE(summarySpy.count(), 1);
        keep.setAvoidUnder({});
        // An empty avoid list is stored as an empty list. As the storedKeepValues rows show, that
        // stays empty on the next start rather than turning back into the suggested list.
        QCOMPARE(defaults().value(QStringLiteral("keepAvoid")), QVariant(QVariantList()));
        const KeepTypeRule rule{QStringLiteral("jpg"), {QStringLiteral("/p")}, {}, KeepFallback::newest};
        keep.setByType({rule});
        keep.setPreferUnder({QStringLiteral("/Volumes/Archive")});

        KeepPreferences next;  // the next start
        QCOMPARE(next.avoidUnder(), QStringList());
        QCOMPARE(next.fallback(), KeepFallback::shortestPath);
        QCOMPARE(next.byType(), QList<KeepTypeRule>{rule});
        QCOMPARE(next.preferUnder(), QStringList{QStringLiteral("/Volumes/Archive")});
        // byTypeList exposes each rule as a map whose fallback is the raw text, here "newest".
        QCOMPARE(next.byTypeList().value(0).toMap().value(QStringLiteral("fallback")).toString(),
                 QStringLiteral("newest"));
        QCOMPARE(next.summary(),
                 QStringLiteral("the copy in /Volumes/Archive; 1 rule by type; else the copy with the shortest path"));
    }
};

QTEST_GUILESS_MAIN(PreferencesStoresTest)
#include "tst_preferences_stores.moc"
