// The file trees of a compare: building from path lists, the order of every
// level, the status filter, and the visible rows of one pane.
#include "comparefoldersviewmodel.h"
#include "fakeengine.h"
#include "filetree.h"
#include "filetreemodel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <set>

using namespace kelvaro::app;
using kelvaro::app::test::FakeEngine;

namespace {

// "name" for a file with its status letter, "name/" for a folder, children
// in brackets: "docs/[img/[b.png:i] a.txt:m]".
QString shape(const QList<FileTreeNode>& nodes) {
    QStringList parts;
    for (const FileTreeNode& n : nodes) {
        QString s = n.name;
        if (n.isDirectory) s += u'/';
        // The raw names "only_a" and "only_b" share the first letter, so onlyB gets an extra "b"
        // to tell them apart: "thing.json:ob" against "logo.png:o". Identical gives "i" and
        // modified gives "m".
        if (n.status)
            s += u':' + fileStatusRaw(*n.status).left(1) +
                 (n.status == FileStatus::onlyB ? QStringLiteral("b") : QString());
        // Children are drawn recursively inside brackets, with no space between the status and the
        // bracket, as in "b:i[c:i]".
        if (!n.children.isEmpty()) s += u'[' + shape(n.children) + u']';
        parts << s;
    }
    return parts.join(u' ');
}

// Gives every path the same status, identical unless another is passed.
QList<FileTreeEntry> entries(const QStringList& paths, FileStatus status = FileStatus::identical) {
    QList<FileTreeEntry> out;
    for (const QString& p : paths) out.append({p, status});
    return out;
}

// Walks the whole tree and puts each node's id into the set; because it is a set, its size is the
// number of distinct ids.
void collectIds(const QList<FileTreeNode>& nodes, std::set<std::uint64_t>& ids) {
    for (const FileTreeNode& n : nodes) {
        ids.insert(n.id);
        collectIds(n.children, ids);
    }
}

// The summary {2, 2, 1, 1} matches the list lengths. Both panes show the identical and modified
// paths; pane A adds the only-in-A paths and pane B adds the only-in-B paths.
CompareResult sampleResult() {
    CompareResult r;
    r.folderA = QStringLiteral("/a");
    r.folderB = QStringLiteral("/b");
    r.identical = {QStringLiteral("docs/readme.md"), QStringLiteral("top.txt")};
    r.modified = {QStringLiteral("src/main.cpp")};
    r.onlyInA = {QStringLiteral("docs/img/logo.png"), QStringLiteral("old.log")};
    r.onlyInB = {QStringLiteral("new/thing.json")};
    r.summary = {2, 2, 1, 1};
    return r;
}

}  // namespace

class CompareTreeTest : public QObject {
    Q_OBJECT

private slots:
    void build_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("expected");
        // Within each level, folders come before files, so img/ is listed ahead of a.txt inside
        // docs.
        QTest::newRow("folder before file inside docs")
            << QStringList{"docs/a.txt", "docs/img/b.png"} << "docs/[img/[b.png:i] a.txt:i]";
        // Empty parts and leading or trailing slashes are dropped, so "a//b/" and "/a/b" both
        // become the key a/b and give a single file.
        QTest::newRow("empty components name one file") << QStringList{"a//b/", "/a/b"} << "a/[b:i]";
        QTest::newRow("empty and slash-only paths add nothing") << QStringList{"", "/", "//", "x"} << "x:i";
        // Names that are equal when case is ignored are tie-broken differently at the two levels:
        // inside f the order is readme, Readme, README, while at the top it is README, Readme,
        // readme.
        QTest::newRow("equal names in a folder keep descending key order")
            << QStringList{"f/Readme", "f/README", "f/readme"} << "f/[readme:i Readme:i README:i]";
        QTest::newRow("equal names at the top keep ascending key order")
            << QStringList{"Readme", "readme", "README"} << "README:i Readme:i readme:i";
        // A folder is placed ahead of every file whatever its name, so zeta/ comes before a0.
        QTest::newRow("a lone folder comes before ten files")
            << QStringList{"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "zeta/x"}
            << "zeta/[x:i] a0:i a1:i a2:i a3:i a4:i a5:i a6:i a7:i a8:i a9:i";
        // Case is ignored when comparing names: B/ sorts before c/, and A.txt before b.txt.
        QTest::newRow("names ignore case")
            << QStringList{"b.txt", "A.txt", "c/x", "B/y"} << "B/[y:i] c/[x:i] A.txt:i b.txt:i";
        // The later file entry a/b takes the folder node's place but keeps its child c, so b is
        // drawn as a file ("b:i", no slash) that still has children.
        QTest::newRow("a file entry replaces the folder of its key") << QStringList{"a/b/c", "a/b"} << "a/[b:i[c:i]]";
    }

    void build() {
        QFETCH(QStringList, paths);
        QFETCH(QString, expected);
        // Name order follows the user's locale; these cases read the same
        // in every one.
        for (const char* locale : {"C", "en_US", "de_DE", "sv_SE"}) {
            // Setting the default locale changes the collation the tree builder sorts names with,
            // so each row is checked under four different locales.
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            QCOMPARE(shape(buildFileTree(entries(paths))), expected);
        }
        // Puts back the system locale so later tests do not sort under the last one set here.
        QLocale::setDefault(QLocale::system());
    }

    // Of two entries with one key the later gives the status, and with it
    // the name, even when the two spell the key in different normal forms.
    void laterEntryWins() {
        // Both paths come down to the key a/b, and the later status, modified, is the one that
        // stays.
        const QList<FileTreeEntry> list{{QStringLiteral("a//b/"), FileStatus::identical},
                                        {QStringLiteral("/a/b"), FileStatus::modified}};
        QCOMPARE(shape(buildFileTree(list)), QStringLiteral("a/[b:m]"));
        // "é" written as one code point and as "e" plus U+0301 count as the same key, giving one
        // child. The name shown is the later entry's decomposed spelling.
        const QString decomposed = QStringLiteral("caf") + u'e' + QChar(0x0301);
        const QString composed = QStringLiteral("caf") + QChar(0x00e9);
        const QList<FileTreeNode> one = buildFileTree({{QStringLiteral("d/") + composed, FileStatus::identical},
                                                       {QStringLiteral("d/") + decomposed, FileStatus::onlyA}});
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0].children.size(), 1);
        QCOMPARE(one[0].children[0].name, decomposed);
        QCOMPARE(one[0].children[0].status, FileStatus::onlyA);
    }

    // Strings are ordered by Unicode code point: "-" (0x2D) before "/" (0x2F), "R" (0x52) before
    // "r" (0x72), and a prefix before longer text. U+E000 and U+FFFD come before the emoji U+1F600
    // even though, as UTF-16 units, the emoji's high surrogate 0xD83D is lower than both.
    void codePointOrder_data() {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("higher");
        QTest::newRow("prefix first") << "a"
                                      << "a/b";
        QTest::newRow("slash after dash") << "a-b"
                                          << "a/b";
        QTest::newRow("upper before lower") << "README"
                                            << "readme";
        QTest::newRow("private use before emoji") << QString(QChar(0xE000)) << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("replacement char before emoji") << QString(QChar(0xFFFD)) << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("two astral characters") << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F601");
    }

    // Checks a strict order in each case: true one way, false the other way, and false for a
    // string against itself.
    void codePointOrder() {
        QFETCH(QString, lower);
        QFETCH(QString, higher);
        QVERIFY(codePointLess(lower, higher));
        QVERIFY(!codePointLess(higher, lower));
        QVERIFY(!codePointLess(lower, lower));
    }

    // The filter keeps only the files with the given status plus the folders leading to them; a
    // folder with no match below it is dropped. No modified file exists, so that filter gives an
    // empty tree.
    void filter() {
        QList<FileTreeEntry> list = entries({"x/y/same.txt", "x/only.txt"}, FileStatus::identical);
        list.append({QStringLiteral("z/changed.txt"), FileStatus::onlyA});
        list.append({QStringLiteral("x/y/deep/gone.txt"), FileStatus::onlyA});
        const QList<FileTreeNode> tree = buildFileTree(list);
        QCOMPARE(filterFileTree(tree, FileStatus::modified).size(), 0);
        const QList<FileTreeNode> same = filterFileTree(tree, FileStatus::identical);
        QCOMPARE(shape(same), QStringLiteral("x/[y/[same.txt:i] only.txt:i]"));
        QCOMPARE(shape(filterFileTree(tree, FileStatus::onlyA)),
                 QStringLiteral("x/[y/[deep/[gone.txt:o]]] z/[changed.txt:o]"));
        // The filter makes no new identifiers.
        QCOMPARE(same[0].id, tree[0].id);
        // The same holds one level down: the kept child x/y has the id it had in the full tree.
        QCOMPARE(same[0].children[0].id, tree[0].children[0].id);
    }

    // Two builds of the same list have the same shape but share no id. The five nodes are a, b,
    // c.txt, d.txt and e.txt, so the set from the first build has size 5.
    void buildsShareNoIdentifiers() {
        const QList<FileTreeEntry> list = entries({"a/b/c.txt", "a/d.txt", "e.txt"});
        const QList<FileTreeNode> first = buildFileTree(list);
        const QList<FileTreeNode> second = buildFileTree(list);
        QCOMPARE(shape(first), shape(second));
        std::set<std::uint64_t> one;
        std::set<std::uint64_t> two;
        collectIds(first, one);
        collectIds(second, two);
        QCOMPARE(one.size(), std::size_t(5));
        for (const std::uint64_t id : two) QVERIFY(!one.count(id));
    }

    void sides() {
        const CompareResult r = sampleResult();
        // Each pane's tree is built from the paths its side holds, with the same ordering rules:
        // in pane A, docs/ and src/ come before old.log and top.txt.
        QCOMPARE(shape(treeNodes(r, CompareSide::A)),
                 QStringLiteral("docs/[img/[logo.png:o] readme.md:i] src/[main.cpp:m] old.log:o top.txt:i"));
        QCOMPARE(shape(treeNodes(r, CompareSide::B)),
                 QStringLiteral("docs/[readme.md:i] new/[thing.json:ob] src/[main.cpp:m] top.txt:i"));
        // A default CompareResult has no paths, so its tree is empty.
        QVERIFY(treeNodes(CompareResult{}, CompareSide::A).isEmpty());
    }

    void iconTint_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tint");
        // The tint is chosen from the last extension only: for "archive.tar.gz" that is gz.
        QTest::newRow("gz") << "archive.tar.gz"
                            << "secondary";
        // Extensions are matched ignoring case, so "PY" tints like a Python file would.
        QTest::newRow("upper-case PY") << "Build.PY"
                                       << "accent";
        // A name that starts with a dot still gets a tint from the text after that dot.
        QTest::newRow("dot-file") << ".gitignore"
                                  << "sky";
        QTest::newRow("no extension") << "README"
                                      << "secondary";
        QTest::newRow("lock") << "Cargo.lock"
                              << "amber";
        QTest::newRow("LICENSE as extension") << "MIT.license"
                                              << "sky";
        QTest::newRow("header") << "a.h"
                                << "accent";
        // A trailing dot leaves an empty extension, which gets the same "secondary" tint as a name
        // with no extension.
        QTest::newRow("trailing dot") << "odd."
                                      << "secondary";
    }

    void iconTint() {
        QFETCH(QString, name);
        QFETCH(QString, tint);
        QCOMPARE(FileTreeModel::iconTint(name), tint);
    }

    // The pane's rows: only the visible ones, folders toggled open and
    // closed, nested rows keyed by their top-level folder, every row
    // collapsed again after a new filter or a new result.
    void paneRows() {
        FakeEngine engine;
        CompareFoldersViewModel vm(engine);
        FileTreeModel pane;
        // The tester checks the model's own consistency on every change made below and reports any
        // failure through QtTest.
        QAbstractItemModelTester tester(&pane, QAbstractItemModelTester::FailureReportingMode::QtTest);
        pane.setViewModel(&vm);
        // Until folder A is chosen, the pane shows fixed prompt texts; choosing it swaps in the
        // path and the prompt to run a compare.
        QCOMPARE(pane.pathText(), QStringLiteral("No folder selected"));
        QCOMPARE(pane.placeholderText(), QStringLiteral("Select a folder to compare."));
        vm.setFolderA(QStringLiteral("/a"));
        QCOMPARE(pane.pathText(), QStringLiteral("/a"));
        QCOMPARE(pane.placeholderText(), QStringLiteral("Click **Compare Folders** to start."));
        QVERIFY(!pane.hasEntries());

        const QByteArray report = encodeCompareResult(sampleResult()).toUtf8();
        engine.report = report.constData();
        vm.setFolderB(QStringLiteral("/b"));
        // compare() runs asynchronously, so every check after a compare or a new filter first
        // waits in settled().
        vm.compare();
        QVERIFY(settled(pane, vm));
        QVERIFY(pane.hasEntries());
        // The first rows are the top level only, all collapsed, with folders first.
        QCOMPARE(rows(pane), QStringLiteral("docs/ src/ old.log top.txt"));

        // Opening docs inserts its children just below it, each with depth 1.
        pane.toggle(0);
        QCOMPARE(rows(pane), QStringLiteral("docs/ 1img/ 1readme.md src/ old.log top.txt"));
        pane.toggle(1);
        QCOMPARE(rows(pane), QStringLiteral("docs/ 1img/ 2logo.png 1readme.md src/ old.log top.txt"));
        // Nested rows carry the side letter and their top-level folder as the key, so logo.png at
        // row 2 is "A-docs". A top-level file is keyed by its own name.
        QCOMPARE(pane.data(pane.index(2), FileTreeModel::SelectionKeyRole).toString(), QStringLiteral("A-docs"));
        QCOMPARE(pane.data(pane.index(6), FileTreeModel::SelectionKeyRole).toString(), QStringLiteral("A-top.txt"));
        QCOMPARE(pane.data(pane.index(2), FileTreeModel::StatusRole).toString(), QStringLiteral("only_a"));
        // Folders have no status of their own, so StatusRole is empty for docs/.
        QCOMPARE(pane.data(pane.index(0), FileTreeModel::StatusRole).toString(), QString());
        QVERIFY(pane.data(pane.index(0), FileTreeModel::IsExpandedRole).toBool());
        // Toggling a file row changes nothing, so the count stays at 7.
        pane.toggle(6);  // a file: nothing happens
        QCOMPARE(pane.count(), 7);
        pane.toggle(0);  // closing docs drops img's rows too
        QCOMPARE(rows(pane), QStringLiteral("docs/ src/ old.log top.txt"));
        pane.toggle(0);
        // After docs is opened again, img/ is shown closed: the open state of the folders inside a
        // closed folder is not kept.
        QCOMPARE(rows(pane), QStringLiteral("docs/ 1img/ 1readme.md src/ old.log top.txt"));

        // A new filter rebuilds the rows collapsed. Only docs/ (which holds img/logo.png) and
        // old.log contain only-in-A files.
        pane.setFilter(QStringLiteral("only_a"));
        QVERIFY(settled(pane, vm));
        QCOMPARE(rows(pane), QStringLiteral("docs/ old.log"));
        // docs is opened here, yet the next filter still returns collapsed rows.
        pane.toggle(0);
        pane.setFilter(QStringLiteral("modified"));
        QVERIFY(settled(pane, vm));
        QCOMPARE(rows(pane), QStringLiteral("src/"));
        pane.setFilter(QStringLiteral("only_b"));
        QVERIFY(settled(pane, vm));
        // Pane A has no only-in-B files, so no row is shown, while hasEntries stays true.
        QCOMPARE(pane.count(), 0);
        QVERIFY(pane.hasEntries());  // the unfiltered tree still has entries
        pane.setFilter(QString());
        QVERIFY(settled(pane, vm));
        pane.toggle(0);
        QCOMPARE(pane.count(), 6);
        vm.compare();  // the same result again: rows come back collapsed
        QVERIFY(settled(pane, vm));
        QCOMPARE(rows(pane), QStringLiteral("docs/ src/ old.log top.txt"));

        FileTreeModel paneB;
        QAbstractItemModelTester testerB(&paneB, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The side is set before the view model, so the B pane's first build already uses side B's
        // paths and "B-" keys.
        paneB.setSide(QStringLiteral("B"));
        paneB.setViewModel(&vm);
        QVERIFY(settled(paneB, vm));
        QCOMPARE(rows(paneB), QStringLiteral("docs/ new/ src/ top.txt"));
        QCOMPARE(paneB.data(paneB.index(3), FileTreeModel::SelectionKeyRole).toString(), QStringLiteral("B-top.txt"));

        // Resetting the view model clears the pane's rows and its unfiltered tree alike.
        vm.reset();
        QCOMPARE(pane.count(), 0);
        QVERIFY(!pane.hasEntries());
    }

private:
    // Rows are rebuilt off the main thread; a fast build may land before
    // the caller gets here. Takes the rebuild that has landed or waits for it.
    static bool settled(const FileTreeModel& pane, const CompareFoldersViewModel& vm) {
        // qWaitFor polls until both the scan and the row rebuild are finished, giving up after
        // 20000 ms and then returning false.
        return QTest::qWaitFor([&] { return vm.status() != ScanStatus::scanning && !pane.building(); }, 20000);
    }

    // Each visible row as its depth (when above 0), name and "/" for folders.
    static QString rows(const FileTreeModel& m) {
        // A depth-1 folder row comes out as "1img/" and a top-level file as "top.txt".
        QStringList out;
        for (int i = 0; i < m.rowCount(); ++i) {
            const QModelIndex at = m.index(i);
            const int depth = m.data(at, FileTreeModel::DepthRole).toInt();
            QString s = depth > 0 ? QString::number(depth) : QString();
            s += m.data(at, FileTreeModel::NameRole).toString();
            if (m.data(at, FileTreeModel::IsDirectoryRole).toBool()) s += u'/';
            out << s;
        }
        return out.join(u' ');
    }
};

QTEST_GUILESS_MAIN(CompareTreeTest)
#include "tst_compare_tree.moc"
