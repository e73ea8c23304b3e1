// The compare view model and its panes over the real engine, on temporary
// folder trees.
#include "comparefoldersviewmodel.h"
#include "filetreemodel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::app;

namespace {

// Creates the parent folders first, so a path like docs/img/shot.png can be written into a fresh
// tree. QVERIFY and QCOMPARE here return only from this helper, so a failed write is recorded
// against the running test while the caller carries on.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A holds six files equal to B's (one in a hidden folder), three of its
// own (one in docs/img) and one that differs from B's at the same size.
struct Trees {
    // Owns the whole temporary tree. A and B are its subfolders, and both are removed when the
    // Trees value is destroyed at the end of each test.
    QTemporaryDir dir;
    QString a() const { return dir.filePath(QStringLiteral("A")); }
    QString b() const { return dir.filePath(QStringLiteral("B")); }

    // Counted from A's side: six shared files, then extra.log, docs/img/shot.png and tmp/cache.bin
    // only in A, and src/version.h, whose two 11-byte contents differ only in the last digit. That
    // is ten files in all; B holds seven and nothing of its own.
    Trees() {
        const QStringList same{"README",       "notes.txt",        "docs/guide.md",
                               "src/main.cpp", "data/config.json", ".hidden/keep.txt"};
        for (const QString& rel : same) {
            const QByteArray content = "content of " + rel.toUtf8();
            write(a() + u'/' + rel, content);
            write(b() + u'/' + rel, content);
        }
        write(a() + QStringLiteral("/extra.log"), "only in a");
        write(a() + QStringLiteral("/docs/img/shot.png"), "a picture");
        write(a() + QStringLiteral("/tmp/cache.bin"), "cached bytes");
        write(a() + QStringLiteral("/src/version.h"), "#define V 1");
        write(b() + QStringLiteral("/src/version.h"), "#define V 2");
    }
};

// The spy is made after compare() returns, so compare() must already have set the status to
// scanning; otherwise this returns false at once. The wait then catches the next statusChanged,
// the one that ends the run whether it completes or fails, and gives up after 60 seconds.
bool runToEnd(CompareFoldersViewModel& vm) {
    vm.compare();
    if (vm.status() != ScanStatus::scanning) return false;
    QSignalSpy spy(&vm, &CompareFoldersViewModel::statusChanged);
    return spy.wait(60000);
}

// Lit cells of a 20-cell meter for a share.
int lit(double share) { return int(std::lround(std::clamp(share, 0.0, 1.0) * 20)); }

// rowCount() is read again on every pass, so rows that appear when a folder is expanded are
// reached by the same loop. The pane is const here, hence the const_cast to call toggle(). Only
// names are kept, not paths, and the list is sorted so it doesn't depend on the order of rows in
// the tree.
QStringList files(const FileTreeModel& pane) {
    // Expands every folder, then lists the file rows as "name:status".
    for (int i = 0; i < pane.rowCount(); ++i) {
        const QModelIndex at = pane.index(i);
        if (pane.data(at, FileTreeModel::IsDirectoryRole).toBool() &&
            !pane.data(at, FileTreeModel::IsExpandedRole).toBool())
            const_cast<FileTreeModel&>(pane).toggle(i);
    }
    QStringList out;
    for (int i = 0; i < pane.rowCount(); ++i) {
        const QModelIndex at = pane.index(i);
        if (!pane.data(at, FileTreeModel::IsDirectoryRole).toBool())
            out << pane.data(at, FileTreeModel::NameRole).toString() + u':' +
                       pane.data(at, FileTreeModel::StatusRole).toString();
    }
    out.sort();
    return out;
}

}  // namespace

class CompareEngineTest : public QObject {
    Q_OBJECT

private slots:
    void differingFolders() {
        Trees t;
        CompareFoldersViewModel vm;
        FileTreeModel paneA;
        FileTreeModel paneB;
        // Each tester checks its pane's rows and signals as they change, and fails the test
        // through QtTest on any inconsistency.
        QAbstractItemModelTester testerA(&paneA, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester testerB(&paneB, QAbstractItemModelTester::FailureReportingMode::QtTest);
        paneA.setViewModel(&vm);
        // Only pane B is given a side; pane A keeps its default, which the lists below show to be
        // folder A.
        paneB.setSide(QStringLiteral("B"));
        paneB.setViewModel(&vm);
        vm.setFolderA(t.a());
        vm.setFolderB(t.b());
        QSignalSpy rebuiltB(&paneB, &FileTreeModel::rowsRebuilt);
        QVERIFY(runToEnd(vm));
        QCOMPARE(vm.status(), ScanStatus::complete);
        QVERIFY(vm.result());
        QVERIFY(!vm.result()->isIdentical);
        // The six identical files include .hidden/keep.txt, so a default compare walks hidden
        // folders.
        QCOMPARE(vm.figures()->identicalCount(), 6);
        QCOMPARE(vm.figures()->onlyInACount(), 3);
        QCOMPARE(vm.figures()->onlyInBCount(), 0);
        QCOMPARE(vm.figures()->modifiedCount(), 1);
        QCOMPARE(vm.figures()->verdictLabel(), QStringLiteral("Differs"));
        // The verdict value is the number of differences: 3 only in A + 0 only in B + 1 modified =
        // 4.
        QCOMPARE(vm.figures()->verdictValue(), QStringLiteral("4"));
        // Each share is its count over the ten files. Identical is 6/10 = 0.6, which times 20
        // cells gives 12; only in A is 0.3, giving 6; modified is 0.1, giving 2.
        QCOMPARE(lit(vm.figures()->share(QStringLiteral("identical"))), 12);
        QCOMPARE(lit(vm.figures()->share(QStringLiteral("only_a"))), 6);
        QCOMPARE(lit(vm.figures()->share(QStringLiteral("only_b"))), 0);
        QCOMPARE(lit(vm.figures()->share(QStringLiteral("modified"))), 2);

        // The panes build after the result arrives, so this polls the event loop until neither one
        // is building.
        QTRY_VERIFY(!paneA.building() && !paneB.building());
        // Pane A lists all ten files of A, including those in tmp, docs/img and the hidden folder.
        // Pane B lists its seven, with no only_a rows.
        QCOMPARE(files(paneA),
                 (QStringList{"README:identical", "cache.bin:only_a", "config.json:identical", "extra.log:only_a",
                              "guide.md:identical", "keep.txt:identical", "main.cpp:identical", "notes.txt:identical",
                              "shot.png:only_a", "version.h:modified"}));
        QCOMPARE(files(paneB),
                 (QStringList{"README:identical", "config.json:identical", "guide.md:identical", "keep.txt:identical",
                              "main.cpp:identical", "notes.txt:identical", "version.h:modified"}));
    }

    void equalFolders() {
        Trees t;
        CompareFoldersViewModel vm;
        // Both sides name the same folder, so each file is compared with itself.
        vm.setFolderA(t.b());
        vm.setFolderB(t.b());
        QVERIFY(runToEnd(vm));
        QCOMPARE(vm.status(), ScanStatus::complete);
        QVERIFY(vm.result()->isIdentical);
        QCOMPARE(vm.figures()->verdictLabel(), QStringLiteral("Identical"));
        QCOMPARE(vm.figures()->verdictValue(), QStringLiteral("OK"));
        // All six files are identical, so the share is 1.0 and the meter is full at 20 cells.
        QCOMPARE(lit(vm.figures()->share(QStringLiteral("identical"))), 20);
        QCOMPARE(lit(vm.figures()->share(QStringLiteral("modified"))), 0);
    }

    // Two empty folders in one temporary dir. Even with no files at all the compare completes,
    // with a verdict of OK and a share of exactly 0.
    void emptyFolders() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("x")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("y")));
        CompareFoldersViewModel vm;
        vm.setFolderA(dir.filePath(QStringLiteral("x")));
        vm.setFolderB(dir.filePath(QStringLiteral("y")));
        QVERIFY(runToEnd(vm));
        QCOMPARE(vm.status(), ScanStatus::complete);
        QCOMPARE(vm.figures()->totalCount(), 0);
        QCOMPARE(vm.figures()->verdictValue(), QStringLiteral("OK"));
        QCOMPARE(vm.figures()->share(QStringLiteral("identical")), 0.0);
    }

    // The failure names the folder and why.
    void removedFolderFails() {
        Trees t;
        CompareFoldersViewModel vm;
        vm.setFolderA(t.a());
        vm.setFolderB(t.b());
        // The folder goes away after it was chosen but before compare(), so the failure comes from
        // the run itself. runToEnd still succeeds because the status passed through scanning.
        QVERIFY(QDir(t.a()).removeRecursively());
        QVERIFY(runToEnd(vm));
        QCOMPARE(vm.status(), ScanStatus::error);
        QCOMPARE(vm.errorMessageText(), QStringLiteral("The folder “") + t.a() + QStringLiteral("” does not exist."));
        QVERIFY(!vm.result());
        // Resetting clears the error but keeps both chosen folders, as checked below.
        vm.reset();  // "Start Over"
        QCOMPARE(vm.status(), ScanStatus::idle);
        QCOMPARE(vm.folderA(), t.a());
        QCOMPARE(vm.folderB(), t.b());
    }

    // A folder inside a compared folder that the account may not open is
    // counted and listed; a compared folder it may not open fails the
    // compare by name.
    void unreadableFoldersAreSaid() {
        // Root ignores the mode bits, so chmod 0 would lock nothing.
        if (::geteuid() == 0) QSKIP("root reads every folder: this needs an unprivileged account");
        Trees t;
        const QByteArray locked = QFile::encodeName(t.a() + QStringLiteral("/docs"));
        // With mode 0 on A's docs folder, guide.md and img/shot.png under it go unread. The folder
        // counts as one skipped entry, named by its path relative to A and marked as a folder.
        QVERIFY(::chmod(locked.constData(), 0) == 0);
        CompareFoldersViewModel vm;
        vm.setFolderA(t.a());
        vm.setFolderB(t.b());
        QVERIFY(runToEnd(vm));
        QCOMPARE(vm.status(), ScanStatus::complete);
        QCOMPARE(vm.figures()->skippedCount(), 1);
        QCOMPARE(vm.result()->unreadInA.front(), (ScanSkip{ScanSkipReason::denied, QStringLiteral("docs"), true}));
        // Choosing the locked folder itself as A turns the same denial into a failed compare.
        vm.setFolderA(QFile::decodeName(locked));
        QVERIFY(runToEnd(vm));
        QCOMPARE(vm.status(), ScanStatus::error);
        QCOMPARE(vm.errorMessageText(), QStringLiteral("The folder “") + vm.folderA() +
                                            QStringLiteral("” cannot be read: permission denied."));
        // Mode 0755 is given back so the temporary tree, docs included, can be deleted when t goes
        // out of scope.
        QVERIFY(::chmod(locked.constData(), 0755) == 0);
    }
};

// Runs the tests under a QCoreApplication, which the signal spies and QTRY waits need for their
// event loop.
QTEST_GUILESS_MAIN(CompareEngineTest)
#include "tst_compare_engine.moc"
