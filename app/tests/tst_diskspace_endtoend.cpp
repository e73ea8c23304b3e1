// The disk-space model end to end on the real engine and the real Trash:
// HOME, the XDG folders and the scanned tree share one temporary folder, so
// the home Trash serves the tree. Scan with progress, open a folder, put a
// folder and a name that is not UTF-8 into the tray, move them to the Trash,
// and read the report, the tray, the map, the suggestions and the history;
// a folder protected after opening stays; Stop gives a stopped report; a new
// model restores the results.
#include "diskspacetexts.h"
#include "diskspaceviewmodel.h"
#include "pathkey.h"
#include "hookedengine.h"
#include "userdefaults.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::app;
using kelvaro::app::test::HookedEngine;

namespace {

bool lexists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

void writeBytes(const QByteArray& path, int size, char fill = 'x') {
    const qsizetype slash = path.lastIndexOf('/');
    QDir().mkpath(QFile::decodeName(path.left(slash)));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    const QByteArray bytes(size, fill);
    QCOMPARE(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

std::optional<SpaceNode> child(const DiskSpaceViewModel& model, const QString& name) {
    if (!model.map()->level()) return std::nullopt;
    for (const SpaceGroup& g : model.map()->level()->groups)
        for (const SpaceNode& n : g.items)
            if (n.name == name) return n;
    return std::nullopt;
}

bool listsPath(const SpaceSuggestions& s, SpaceSuggestKey key, const QString& suffix) {
    const std::optional<SpaceSuggestionKind> kind = s.kind(key);
    if (!kind) return false;
    for (const SpaceNode& n : kind->items)
        if (n.path.endsWith(suffix)) return true;
    return false;
}

}  // namespace

class DiskSpaceEndToEndTest : public QObject {
    Q_OBJECT

    QByteArray m_root;   // the scanned tree, under HOME
    QByteArray m_trash;  // the home Trash
    const QByteArray m_odd = "caf\xe9 \xff.bin";

    void waitIdle(DiskSpaceViewModel& model) {
        QTRY_VERIFY_WITH_TIMEOUT(model.scan()->status() != ScanStatus::scanning, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(model.map()->level() && !model.map()->loadingLevel() && model.sectionsLoaded(), 30000);
    }

private slots:
    void initTestCase() {
        m_root = QFile::encodeName(QDir::homePath()) + "/tree";
        m_trash = qgetenv("XDG_DATA_HOME") + "/Trash";
        orvia::UserDefaults::standard().setStorageFile(QDir::home().filePath(QStringLiteral("defaults.json")));
        writeBytes(m_root + "/docs/a.txt", 20000);
        writeBytes(m_root + "/docs/b.txt", 30000);
        writeBytes(m_root + "/big/inner/blob.bin", 900000);
        writeBytes(m_root + "/big/top.bin", 100000);
        writeBytes(m_root + "/proj/package.json", 100);
        writeBytes(m_root + "/proj/node_modules/lib/index.js", 400000);
        writeBytes(m_root + "/keep/precious.bin", 200000);
        // Unfinished downloads are suggested from 1 MiB up.
        writeBytes(m_root + "/x.part", 1500000);
        writeBytes(m_root + "/" + m_odd, 60000);
    }

    void scanTrashAndRestore() {
        HookedEngine engine;
        QSemaphore proceed;
        engine.beforeRun = [&] { proceed.acquire(); };
        auto model = std::make_unique<DiskSpaceViewModel>(engine, realResults());
        const QString root = QFile::decodeName(m_root);
        model->setFolders({root});
        model->startScan();
        QCOMPARE(model->scan()->status(), ScanStatus::scanning);
        // The run's handle is published before the engine is called: the
        // poller shows its progress.
        QTRY_VERIFY_WITH_TIMEOUT(model->scan()->progress().has_value(), 20000);
        QVERIFY(model->scan()->progressView()->hasProgress());
        proceed.release();
        waitIdle(*model);
        QCOMPARE(model->scan()->status(), ScanStatus::complete);
        QVERIFY(!model->scan()->progress());
        QVERIFY(!model->scan()->progressView()->hasProgress());
        QVERIFY(model->header()->overview());

        // Suggestions: the build output beside its package file and the
        // unfinished download.
        QVERIFY(model->suggestions());
        QVERIFY(listsPath(*model->suggestions(), SpaceSuggestKey::buildOutput, QStringLiteral("/proj/node_modules")));
        QVERIFY(listsPath(*model->suggestions(), SpaceSuggestKey::partialDownloads, QStringLiteral("/x.part")));

        // Open big, then the folder inside it.
        const std::optional<SpaceNode> big = child(*model, QStringLiteral("big"));
        const std::optional<SpaceNode> keep = child(*model, QStringLiteral("keep"));
        QVERIFY(big && keep);
        std::optional<SpaceNode> odd;
        for (const SpaceGroup& g : model->map()->level()->groups)
            for (const SpaceNode& n : g.items)
                if (n.kind == SpaceNodeKind::file && n.path.startsWith(root + QStringLiteral("/caf"))) odd = n;
        QVERIFY(odd);
        const std::uint64_t rootId = model->map()->level()->node.id.value_or(0);
        model->open(big->id);
        QTRY_VERIFY(!model->map()->loadingLevel() && model->map()->level()->node.path == big->path);
        const std::optional<SpaceNode> inner = child(*model, QStringLiteral("inner"));
        QVERIFY(inner);
        model->open(inner->id);
        QTRY_VERIFY(!model->map()->loadingLevel() && model->map()->level()->node.path == inner->path);

        // Shift-clicks: the folder, the odd name, and a folder that gets
        // protected after the results were opened.
        model->toggleTray(*big);
        model->toggleTray(*odd);
        model->toggleTray(*keep);
        QCOMPARE(model->tray().items.size(), 3);
        orvia::UserDefaults::standard().setValue(QStringLiteral("protectedFolders"),
                                                 QStringList{QFile::decodeName(m_root + "/keep")});
        model->reviewTray();
        QVERIFY(model->trashJob()->request() && model->trashJob()->fromTray());
        model->runTrashJob();
        QTRY_VERIFY_WITH_TIMEOUT(!model->trashing(), 30000);
        QVERIFY2(model->trashJob()->report(), qPrintable(model->scan()->errorMessage().value_or(QString())));
        const DeleteReport report = *model->trashJob()->report();
        QCOMPARE(report.deleted, 2u);
        const spacetext::ReportLines lines = spacetext::reportLines(report, QDir::homePath());
        QVERIFY2(lines.headline.startsWith(QStringLiteral("Moved 2 items to the Trash, freeing ")),
                 qPrintable(lines.headline));

        // Both lie in the home Trash with their records; the odd name as its
        // bytes; the protected folder stayed.
        QVERIFY(!lexists(m_root + "/big"));
        QVERIFY(!lexists(m_root + "/" + m_odd));
        QVERIFY(lexists(m_trash + "/files/big/inner/blob.bin"));
        QVERIFY(lexists(m_trash + "/info/big.trashinfo"));
        QVERIFY(lexists(m_trash + "/files/" + m_odd));
        QVERIFY(lexists(m_trash + "/info/" + m_odd + ".trashinfo"));
        QVERIFY(lexists(m_root + "/keep/precious.bin"));

        QVERIFY(model->tray().items.isEmpty());
        QTRY_VERIFY(!model->map()->loadingLevel() && model->header()->overview()->removedCount == 2);
        // The shown folder went with big: the map is on the root.
        QCOMPARE(model->map()->node().value_or(0), rootId);
        QTRY_COMPARE(model->map()->level()->node.path, root);
        model->dismissTrash();

        // Stop: a run stopped before its first item reports so.
        const std::optional<SpaceNode> docs = child(*model, QStringLiteral("docs"));
        QVERIFY(docs);
        model->confirmTrash({*docs});
        model->stopTrash();
        model->runTrashJob();
        QTRY_VERIFY_WITH_TIMEOUT(!model->trashing(), 30000);
        QVERIFY(model->trashJob()->report() && model->trashJob()->report()->cancelled);
        QVERIFY(lexists(m_root + "/docs/a.txt"));
        model->dismissTrash();

        // History: written, and a rescan lists the shrink. Scan times are
        // whole seconds; the first scan is dated a minute back so that the
        // rescan is a later one.
        const QStringList recorded = QDir(model->historyDir()).entryList(QDir::Files);
        QCOMPARE(recorded.size(), 1);
        QFile history(QDir(model->historyDir()).filePath(recorded.first()));
        QVERIFY(history.open(QIODevice::ReadWrite));
        QByteArray text = history.readAll();
        const QByteArray stamp = QByteArray::number(qint64(model->header()->overview()->generatedAt));
        QVERIFY(text.contains(stamp));
        text.replace(stamp, QByteArray::number(qint64(model->header()->overview()->generatedAt - 60000)));
        history.resize(0);
        history.write(text);
        history.close();
        engine.beforeRun = nullptr;
        model->startScan();
        waitIdle(*model);
        QTRY_VERIFY(model->history() && model->history()->previous);
        bool shrank = false;
        for (const SpaceChange& c : model->history()->shrink) shrank |= c.path == root && c.delta < 0;
        QVERIFY(shrank);

        // A new model restores the results of the last scan.
        const std::int64_t scanned = model->header()->overview()->generatedAt;
        model.reset();
        DiskSpaceViewModel again(engine, realResults());
        again.restore();
        QTRY_COMPARE(again.scan()->status(), ScanStatus::complete);
        QVERIFY(again.header()->restored());
        QCOMPARE(again.header()->overview()->generatedAt, scanned);
        QCOMPARE(again.folders(), QStringList({root}));
    }

    // A folder whose name is not UTF-8 is scanned, opened and recorded in
    // the history by its exact bytes.
    void rootThatIsNotUtf8KeepsItsBytes() {
        const QByteArray root = QFile::encodeName(QDir::homePath()) + "/odd-\xff";
        QVERIFY(::mkdir(root.constData(), 0755) == 0 || errno == EEXIST);
        writeBytes(root + "/a.bin", 50000);
        HookedEngine engine;
        auto model = std::make_unique<DiskSpaceViewModel>(engine, realResults());
        model->setFolders({pathKey(root)});
        model->startScan();
        waitIdle(*model);
        QCOMPARE(model->scan()->status(), ScanStatus::complete);
        QCOMPARE(model->header()->overview()->roots, QStringList{pathKey(root)});
        QTRY_VERIFY(model->history());
        QCOMPARE(model->history()->entries.back().roots, QStringList{pathKey(root)});
    }

    void missingOrCorruptStoreLeavesTheStartForm() {
        for (const QByteArray& content : {QByteArray(), QByteArray("KVS but not really")}) {
            QFile::remove(spaceStorePath());
            if (!content.isEmpty()) {
                QFile f(spaceStorePath());
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(content);
            }
            HookedEngine engine;
            DiskSpaceViewModel model(engine, realResults());
            model.restore();
            // Queued behind the reopen; waitForFinished() would run it first.
            const QFuture<void> closed = model.results().close();
            QTRY_VERIFY(closed.isFinished());
            QCoreApplication::processEvents();
            QCOMPARE(model.scan()->status(), ScanStatus::idle);
            QVERIFY(!model.scan()->errorMessage());
            QVERIFY(!model.header()->overview());
        }
    }
};

QTEST_GUILESS_MAIN(DiskSpaceEndToEndTest)
#include "tst_diskspace_endtoend.moc"
