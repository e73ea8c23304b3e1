// The results session behind both the duplicate and the disk-space results,
// each case run for both kinds: the texts of failed opens and queries,
// reopening saved results, and a saved file that cannot be read: set aside
// (never over an earlier one, never through a link), noted until a fresh
// scan's results replace it, and answered as absent. Every delete (files,
// folders, the disk-space Trash) takes the protected folders of its moment,
// goes to a handle with the checked Trash move, and first reads again
// results another window changed since they were read.
#include "diskspaceresults.h"
#include "fakeresults.h"
#include "resultsfixture.h"
#include "scanresults.h"
#include "spacefixtures.h"
#include "trashcallback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelvaro::app;
using namespace kelvaro::app::test;

namespace {

// Either kind of results, driven alike.
class AnyResults {
public:
    virtual ~AnyResults() = default;
    // Whether an overview came back.
    virtual bool reopen(const QString& path) = 0;
    virtual void openFresh(const QString& path) = 0;
    // The failure text of reading the overview of what is open ("" when it
    // succeeds).
    virtual QString overviewFailure() = 0;
    virtual QString openFailure(const QString& path) = 0;
};

class Duplicates final : public AnyResults {
public:
    explicit Duplicates(FakeResults& fake) : m_results(fake) {
        fake.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
    }
    bool reopen(const QString& path) override { return m_results.reopenIfPresent(path).result().has_value(); }
    void openFresh(const QString& path) override { m_results.open(path, {QStringLiteral("/a")}).waitForFinished(); }
    QString overviewFailure() override {
        return failureOf([this] { m_results.overview().waitForFinished(); });
    }
    QString openFailure(const QString& path) override {
        return failureOf([&] { m_results.open(path, {QStringLiteral("/a")}).waitForFinished(); });
    }

private:
    ScanResults m_results;
};

class DiskSpace final : public AnyResults {
public:
    explicit DiskSpace(FakeResults& fake) : m_results(fake) {
        fake.answers.insert(QStringLiteral("space_overview"), kelvaro::app::test::overviewJson());
    }
    bool reopen(const QString& path) override { return m_results.reopenIfPresent(path).result().has_value(); }
    void openFresh(const QString& path) override {
        m_results.openResults(path, {QStringLiteral("/data")}).waitForFinished();
    }
    QString overviewFailure() override {
        return failureOf([this] { m_results.readOverview().waitForFinished(); });
    }
    QString openFailure(const QString& path) override {
        return failureOf([&] { m_results.openResults(path, {QStringLiteral("/data")}).waitForFinished(); });
    }

private:
    DiskSpaceResults m_results;
};

// One of the three deletes, on the results it belongs to.
class AnyDelete {
public:
    virtual ~AnyDelete() = default;
    virtual void open(const QString& path) = 0;
    virtual QFuture<DeleteReport> remove() = 0;
    // The engine call it makes.
    virtual QString call() const = 0;
};

class FileDelete final : public AnyDelete {
public:
    explicit FileDelete(FakeResults& fake) : m_results(fake) {}
    void open(const QString& path) override { m_results.openSession(path, std::nullopt).waitForFinished(); }
    QFuture<DeleteReport> remove() override {
        return m_results.deleteFiles(std::nullopt, {QStringLiteral("/a/kept/x")}, true);
    }
    QString call() const override { return QStringLiteral("delete_selection"); }

private:
    ScanResults m_results;
};

class FolderDelete final : public AnyDelete {
public:
    explicit FolderDelete(FakeResults& fake) : m_results(fake) {}
    void open(const QString& path) override { m_results.openSession(path, std::nullopt).waitForFinished(); }
    QFuture<DeleteReport> remove() override {
        return m_results.deleteFolders({{QStringLiteral("/a/kept"), {QStringLiteral("/a/twin")}, 4}}, true);
    }
    QString call() const override { return QStringLiteral("delete_folders"); }

private:
    ScanResults m_results;
};

class SpaceDelete final : public AnyDelete {
public:
    explicit SpaceDelete(FakeResults& fake) : m_results(fake) {}
    void open(const QString& path) override { m_results.openSession(path, std::nullopt).waitForFinished(); }
    QFuture<DeleteReport> remove() override {
        SpaceNode node;
        node.kind = SpaceNodeKind::dir;
        node.id = 5;
        node.path = QStringLiteral("/a/kept");
        return m_results.moveToTrash({node});
    }
    QString call() const override { return QStringLiteral("space_trash_items"); }

private:
    DiskSpaceResults m_results;
};

std::unique_ptr<AnyDelete> deleteOf(const QString& kind, FakeResults& fake) {
    if (kind == QLatin1String("files")) return std::make_unique<FileDelete>(fake);
    if (kind == QLatin1String("folders")) return std::make_unique<FolderDelete>(fake);
    return std::make_unique<SpaceDelete>(fake);
}

// What the fake answers every delete: one item removed.
const QByteArray kOneRemoved =
    R"({"deleted":1,"freed_bytes":4,"skipped_changed":0,"failed_count":0,"failed":[],"cancelled":false,)"
    R"("needs_rescan":false})";

std::unique_ptr<AnyResults> resultsOf(const QString& kind, FakeResults& fake) {
    if (kind == QLatin1String("duplicates")) return std::make_unique<Duplicates>(fake);
    return std::make_unique<DiskSpace>(fake);
}

QString overviewCall(const QString& kind) {
    return kind == QLatin1String("duplicates") ? QStringLiteral("scan_overview") : QStringLiteral("space_overview");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class BridgeSessionTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString store() const { return m_dir->filePath(QStringLiteral("last.kvs")); }

    static void addKinds() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("duplicates") << QStringLiteral("duplicates");
        QTest::newRow("disk space") << QStringLiteral("diskSpace");
    }

private slots:
    void initTestCase() { QVERIFY(keepDefaultsIn(m_home)); }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    static void addDeletes() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("files") << QStringLiteral("files");
        QTest::newRow("folders") << QStringLiteral("folders");
        QTest::newRow("disk space") << QStringLiteral("diskSpace");
    }

    void failureTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refused");
        QTest::newRow("duplicates") << QStringLiteral("duplicates")
                                    << QStringLiteral("Scan results could not be opened.");
        QTest::newRow("disk space") << QStringLiteral("diskSpace")
                                    << QStringLiteral("Disk space scan results could not be opened.");
    }

    // Each kind keeps its own text for a refused file; the others are one.
    void failureTexts() {
        QFETCH(QString, kind);
        QFETCH(QString, refused);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        QCOMPARE(results->overviewFailure(), QStringLiteral("No scan results are open."));
        results->openFresh(store());
        fake.answers.remove(overviewCall(kind));
        fake.errorText = "index table out of bounds";
        QCOMPARE(results->overviewFailure(), QStringLiteral("index table out of bounds"));
        // An empty text is no text.
        fake.errorText = "";
        QCOMPARE(results->overviewFailure(), QStringLiteral("The scanner failed."));
        fake.failOpen = true;
        QCOMPARE(results->openFailure(store()), refused);
        QCOMPARE(results->overviewFailure(), QStringLiteral("No scan results are open."));
    }

    void reopenSoundFile_data() { addKinds(); }
    void reopenSoundFile() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        QVERIFY(!results->reopen(store()));  // no file
        QVERIFY(fake.calls().isEmpty());
        QVERIFY(writeFile(store(), "results"));
        QVERIFY(results->reopen(store()));
        QCOMPARE(fake.calls()[0].text, QFile::encodeName(store()) + "|NULL");
        QVERIFY(results->reopen(store()));  // open already: not opened again
        QCOMPARE(fake.callNames().count(QStringLiteral("open_results")), 1);
        QVERIFY(!ResultsSession::damage(store()));
        QVERIFY(QFileInfo::exists(store()));
    }

    // Refused protected folders say nothing about the file: absent, closed,
    // kept where it is.
    void reopenWithRefusedProtectedFolders_data() { addKinds(); }
    void reopenWithRefusedProtectedFolders() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        fake.protectedStatus = -1;
        QVERIFY(writeFile(store(), "results"));
        QVERIFY(!results->reopen(store()));
        QVERIFY(fake.callNames().contains(QStringLiteral("close_results")));
        QVERIFY(!ResultsSession::damage(store()));
        QVERIFY(QFileInfo::exists(store()));
    }

    void damagedFileIsSetAside_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");  // else opened, but its overview fails
        QTest::addColumn<QByteArray>("engineText");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");  // as the notice gives it
        for (const QString& kind : {QStringLiteral("duplicates"), QStringLiteral("diskSpace")}) {
            const QString refusedText = kind == QLatin1String("duplicates")
                                            ? QStringLiteral("Scan results could not be opened.")
                                            : QStringLiteral("Disk space scan results could not be opened.");
            QTest::addRow("%s, refused", qPrintable(kind))
                << kind << true << QByteArray() << refusedText << refusedText;
            QTest::addRow("%s, overview fails", qPrintable(kind))
                << kind << false << QByteArray("results file is cut short")
                << QStringLiteral("results file is cut short") << QStringLiteral("results file is cut short.");
            QTest::addRow("%s, overview fails silently", qPrintable(kind))
                << kind << false << QByteArray() << QStringLiteral("The scanner failed.")
                << QStringLiteral("The scanner failed.");
        }
    }

    void damagedFileIsSetAside() {
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        QFETCH(QByteArray, engineText);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        fake.failOpen = refused;
        if (!refused) fake.answers.remove(overviewCall(kind));
        fake.errorText = engineText;
        // An earlier damaged file is never replaced.
        QVERIFY(writeFile(store() + QStringLiteral(".damaged"), "earlier"));
        QVERIFY(writeFile(store(), "garbage"));

        QVERIFY(!results->reopen(store()));
        const QString keptAs = store() + QStringLiteral(".damaged-2");
        QCOMPARE(ResultsSession::damage(store()), std::optional(SavedResultsDamage{reason, keptAs}));
        QVERIFY(!QFileInfo::exists(store()));
        QCOMPARE(readFile(keptAs), QByteArray("garbage"));
        QCOMPARE(readFile(store() + QStringLiteral(".damaged")), QByteArray("earlier"));
        QCOMPARE(savedResultsNotice(store()), QStringLiteral("The saved results could not be read: ") + shown +
                                                  QStringLiteral(" The file was kept as “last.kvs.damaged-2”."));
        // Nothing stays open, and with the file gone a second reopen is
        // quiet and keeps the notice.
        QCOMPARE(results->overviewFailure(), QStringLiteral("No scan results are open."));
        const int opens = int(fake.callNames().count(QStringLiteral("open_results")));
        QVERIFY(!results->reopen(store()));
        QCOMPARE(fake.callNames().count(QStringLiteral("open_results")), opens);
        QVERIFY(ResultsSession::damage(store()));

        // A fresh scan's results clear it.
        fake.failOpen = false;
        fake.answers.insert(QStringLiteral("scan_overview"), kScanOverview);
        fake.answers.insert(QStringLiteral("space_overview"), kelvaro::app::test::overviewJson());
        results->openFresh(store());
        QVERIFY(!ResultsSession::damage(store()));
        QVERIFY(savedResultsNotice(store()).isEmpty());
    }

    // A saved file that is a link: the link is set aside, what it leads to
    // stays as it was.
    void damagedLinkIsSetAsideItself_data() { addKinds(); }
    void damagedLinkIsSetAsideItself() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        fake.failOpen = true;
        const QString target = m_dir->filePath(QStringLiteral("elsewhere.kvs"));
        QVERIFY(writeFile(target, "someone's file"));
        QVERIFY(QFile::link(target, store()));
        QVERIFY(!results->reopen(store()));
        const QString keptAs = store() + QStringLiteral(".damaged");
        QCOMPARE(ResultsSession::damage(store())->keptAs, keptAs);
        QVERIFY(QFileInfo(keptAs).isSymLink());
        QCOMPARE(QFileInfo(keptAs).symLinkTarget(), target);
        QCOMPARE(readFile(target), QByteArray("someone's file"));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".damaged")));
    }

    // A file that cannot be moved aside is still noted; the notice says a
    // new scan replaces it.
    // The protected folders reach the engine right before each delete, as
    // the user's list stands at that moment: set before the results opened,
    // changed while they are open, or refused (then nothing is deleted).
    void everyDeleteTakesTheProtectedFoldersOfItsMoment_data() { addDeletes(); }
    void everyDeleteTakesTheProtectedFoldersOfItsMoment() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto deletes = deleteOf(kind, fake);
        fake.answers.insert(deletes->call(), kOneRemoved);
        orvia::UserDefaults& defaults = orvia::UserDefaults::standard();
        const auto protectedBefore = [&](qsizetype call) {
            const QList<FakeResults::Call> calls = fake.calls();
            return call > 0 && calls.at(call - 1).name == QLatin1String("set_protected") ? calls.at(call - 1).text
                                                                                         : QByteArray("(none)");
        };
        defaults.setValue(QStringLiteral("protectedFolders"), QStringList{QStringLiteral("/a/before")});
        deletes->open(store());
        QCOMPARE(deletes->remove().result().deleted, 1u);
        qsizetype call = fake.callNames().lastIndexOf(deletes->call());
        QCOMPARE(protectedBefore(call), QByteArray(R"(["/a/before"])"));

        // Protected while the results are open: the next delete has it.
        defaults.setValue(QStringLiteral("protectedFolders"),
                          QStringList{QStringLiteral("/a/before"), QStringLiteral("/a/kept")});
        QCOMPARE(deletes->remove().result().deleted, 1u);
        call = fake.callNames().lastIndexOf(deletes->call());
        QCOMPARE(protectedBefore(call), QByteArray(R"(["/a/before","/a/kept"])"));

        // A list the engine refuses stops the delete before it starts.
        fake.protectedStatus = -1;
        fake.errorText = "protected location \"x\" is not an absolute path";
        const int calls = int(fake.callNames().count(deletes->call()));
        QCOMPARE(failureOf([&] { deletes->remove().waitForFinished(); }),
                 QStringLiteral("protected location \"x\" is not an absolute path"));
        QCOMPARE(fake.callNames().count(deletes->call()), calls);
        defaults.remove(QStringLiteral("protectedFolders"));
    }

    // Results another window (or program) changed since this one read them,
    // seen in their removed-paths file, are read again before the delete,
    // which then runs on the new handle and says so; its own delete, the
    // engine's save of that file, reads nothing again; a new scan's results
    // under the name are not these and are left alone. Every handle carries
    // the checked Trash move.
    void deletesReadAgainResultsChangedElsewhere_data() { addDeletes(); }
    void deletesReadAgainResultsChangedElsewhere() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto deletes = deleteOf(kind, fake);
        const QString removed = ResultsSession::removedPathsFile(store());
        QCOMPARE(removed, m_dir->filePath(QStringLiteral("last.removed.json")));
        // The engine saves the file when its delete removed something.
        fake.answerFns.insert(deletes->call(), [removed](const QByteArray&) {
            return writeFile(removed, "{\"paths_b64\":[\"own\"]}") ? kOneRemoved : QByteArray();
        });
        const auto opens = [&] { return int(fake.callNames().count(QStringLiteral("open_results"))); };
        const auto lastDelete = [&] {
            const QList<FakeResults::Call> calls = fake.calls();
            return calls.at(fake.callNames().lastIndexOf(deletes->call()));
        };
        deletes->open(store());
        QCOMPARE(opens(), 1);
        QVERIFY(!deletes->remove().result().reread);
        kv_results* first = lastDelete().handle;
        QVERIFY(fake.checkedCallbackOf(first) == &recycleCheckedForEngine);
        QVERIFY(!deletes->remove().result().reread);
        QCOMPARE(opens(), 1);

        // Another window's delete rewrote the file.
        QVERIFY(writeFile(removed, "{\"paths_b64\":[\"other window\"]}"));
        const DeleteReport report = deletes->remove().result();
        QVERIFY(report.reread);
        QCOMPARE(report.deleted, 1u);
        QCOMPARE(opens(), 2);
        QCOMPARE(fake.calls().at(fake.callNames().lastIndexOf(QStringLiteral("open_results"))).text,
                 QFile::encodeName(store()) + "|NULL");
        kv_results* second = lastDelete().handle;
        QVERIFY(second != first);
        QVERIFY(fake.callNames().contains(QStringLiteral("close_results")));
        QVERIFY(fake.checkedCallbackOf(second) == &recycleCheckedForEngine);
        QVERIFY(!deletes->remove().result().reread);
        QCOMPARE(opens(), 2);

        // A new scan put other results under the name: left alone.
        QVERIFY(writeFile(store(), "new results"));
        QVERIFY(writeFile(removed, "{}"));
        QVERIFY(!deletes->remove().result().reread);
        QCOMPARE(opens(), 2);
        QCOMPARE(lastDelete().handle, second);
    }

    void damagedFileThatCannotMove_data() { addKinds(); }
    void damagedFileThatCannotMove() {
        QFETCH(QString, kind);
        FakeResults fake;
        auto results = resultsOf(kind, fake);
        fake.failOpen = true;
        // Every name it could take is taken.
        QVERIFY(writeFile(store(), "garbage"));
        QVERIFY(writeFile(store() + QStringLiteral(".damaged"), "x"));
        for (int n = 2; n <= 99; ++n) QVERIFY(writeFile(store() + QStringLiteral(".damaged-%1").arg(n), "x"));
        QVERIFY(!results->reopen(store()));
        QCOMPARE(ResultsSession::damage(store())->keptAs, QString());
        QCOMPARE(readFile(store()), QByteArray("garbage"));
        QVERIFY(savedResultsNotice(store()).endsWith(
            QStringLiteral("They could not be set aside; a new scan replaces them.")));
    }
};

QTEST_GUILESS_MAIN(BridgeSessionTest)
#include "tst_bridge_session.moc"
