// The preference stores against the real engine: Never Scan rules added
// through the store keep a scan out of a named folder and a path, and a
// folder protected through the store is locked in results opened afterwards,
// so deleting a copy in it moves nothing.
#include "customexcludes.h"
#include "enginerunner.h"
#include "protectedfolders.h"
#include "scanresults.h"
#include "scantree.h"
#include "testhome.h"
#include "userdefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvaro::app;
using kelvaro::app::test::ScanTree;

namespace {

// The options a screen builds: the tree's, with the stored Never Scan rules.
ScanOptions optionsWithStoredRules(const ScanTree& tree) {
    ScanOptions o = tree.options();
    const CustomExcludes::Split rules = CustomExcludes::storedRules();
    o.excludeNames = rules.names;
    o.excludePaths = rules.paths;
    return o;
}

QStringList allPaths(ScanResults& results) {
    QStringList out;
    const Page<GroupRow> page = results.groupPage(0, 100, GroupSort::savings, {}, std::nullopt, {}).result();
    for (const GroupRow& g : page.rows)
        for (const FileRow& f : g.files) out << f.path;
    return out;
}

}  // namespace

class PreferencesEngineTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home{orvia::test::folderTemplate()};

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        orvia::UserDefaults::standard().setStorageFile(m_home.filePath(QStringLiteral("defaults.json")));
    }

    void init() {
        for (const QString& key : orvia::UserDefaults::standard().keys()) orvia::UserDefaults::standard().remove(key);
    }

    void neverScanRulesKeepTheScanOut() {
        ScanTree tree;
        // Typed the way a user types them: a name with spaces, a path with a
        // trailing slash.
        CustomExcludes rules;
        QVERIFY(rules.add(QStringLiteral("  d  ")));
        QVERIFY(rules.add(tree.path(QStringLiteral("b")) + u'/'));

        LiveContext live;
        const RunResult run = runDuplicateScan(realEngine(), live, optionsWithStoredRules(tree), tree.store());
        QVERIFY2(!run, run ? qPrintable(run->message()) : "");
        ScanResults results;
        results.open(tree.store(), {tree.root()}).waitForFinished();
        const QStringList paths = allPaths(results);
        QVERIFY(!paths.isEmpty());
        for (const QString& p : paths) {
            QVERIFY2(!p.startsWith(tree.path(QStringLiteral("d/"))), qPrintable(p));
            QVERIFY2(!p.startsWith(tree.path(QStringLiteral("b/"))), qPrintable(p));
        }
        // Without the rules both folders take part.
        rules.remove(QStringLiteral("d"));
        rules.remove(tree.path(QStringLiteral("b")));
        QVERIFY(!runDuplicateScan(realEngine(), live, optionsWithStoredRules(tree), tree.store()));
        ScanResults all;
        all.open(tree.store(), {tree.root()}).waitForFinished();
        const QStringList every = allPaths(all);
        QVERIFY(every.contains(tree.path(QStringLiteral("d/y.txt"))));
        QVERIFY(every.contains(tree.path(QStringLiteral("b/x.bin"))));
    }

    void protectedFolderIsLockedAndNothingMoves() {
        ScanTree tree;
        LiveContext live;
        QVERIFY(!runDuplicateScan(realEngine(), live, tree.options(), tree.store()));

        // Protected in one holder (the settings window) while another (a
        // results screen) holds a list that went stale: the folder survives.
        ProtectedFolders screen(nullptr);
        screen.setFolders({});
        QVERIFY(ProtectedFolders::shared().add(tree.path(QStringLiteral("a")) + QStringLiteral("/ ")));
        QVERIFY(screen.add(tree.path(QStringLiteral("w"))));
        QCOMPARE(storedStringList(QStringLiteral("protectedFolders")),
                 (QStringList{tree.path(QStringLiteral("a")), tree.path(QStringLiteral("w"))}));

        ScanResults results;
        results.open(tree.store(), {tree.root()}).waitForFinished();
        const QString inA = tree.path(QStringLiteral("a/x.bin"));
        const QString inB = tree.path(QStringLiteral("b/x.bin"));
        const Page<GroupRow> page = results.groupPage(0, 100, GroupSort::savings, {}, std::nullopt, {}).result();
        bool seen = false;
        for (const GroupRow& g : page.rows)
            for (qsizetype i = 0; i < g.files.size(); ++i)
                if (g.files[i].path == inA) {
                    seen = true;
                    QVERIFY(g.locked.value(i));
                } else if (g.files[i].path == inB) {
                    QVERIFY(!g.locked.value(i));
                }
        QVERIFY(seen);

        const DeleteReport report = results.deleteFiles(std::nullopt, {inA}, true).result();
        QCOMPARE(report.deleted, 0u);
        QVERIFY(QFile::exists(inA));
        QVERIFY(QFile::exists(inB));
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("data/Trash/files/x.bin"))));
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    PreferencesEngineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferences_engine.moc"
