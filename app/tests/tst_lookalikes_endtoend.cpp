// Two copies whose names differ only in bytes that are not UTF-8
// ("copy-\xff.bin" and "copy-\xfe.bin"), through the real engine: they read
// apart wherever they are shown ("copy-\xFF.bin", "copy-\xFE.bin"), the
// duplicate model ticks, counts and moves to the Trash the one copy picked,
// and the disk-space tray keeps the two apart. HOME, the XDG folders and the
// tree share one temporary folder, so the home Trash serves the tree.
#include "diskspaceviewmodel.h"
#include "duplicatetexts.h"
#include "groupdetailface.h"
#include "duplicatescanviewmodel.h"
#include "enginerunner.h"
#include "engineseam.h"
#include "pathkey.h"
#include "pathdisplay.h"
#include "resultsseam.h"
#include "storelocations.h"
#include "testwaits.h"
#include "userdefaults.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::app;

namespace {

// lstat counts a path as present even if it is a symbolic link, and the raw byte path reaches the
// system call without conversion through QString.
bool lexists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// Writing through open and write with the byte path puts names that are not UTF-8 on disk
// unchanged, after making the parent directory from the part before the last slash. A failing
// QVERIFY or QCOMPARE here returns from this helper only, not from the calling test.
void writeBytes(const QByteArray& path, const QByteArray& content) {
    QDir().mkpath(QFile::decodeName(path.left(path.lastIndexOf('/'))));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), static_cast<size_t>(content.size())), ssize_t(content.size()));
    ::close(fd);
}

}  // namespace

// Both slots share one tree: the second expects the first to have moved one look-alike to the
// Trash, so they must run in this order.
class LookAlikesEndToEndTest : public QObject {
    Q_OBJECT

    QByteArray m_root;
    // The Trash under XDG_DATA_HOME, where the moved copy is looked for.
    QByteArray m_trash;
    const QByteArray m_ff = "/alike/copy-\xff.bin";
    const QByteArray m_fe = "/alike/copy-\xfe.bin";

private slots:
    void initTestCase() {
        m_root = QFile::encodeName(QDir::homePath()) + "/tree";
        m_trash = qgetenv("XDG_DATA_HOME") + "/Trash";
        // Defaults go to a file inside the temporary home, so the run touches no other settings
        // file.
        orvia::UserDefaults::standard().setStorageFile(QDir::home().filePath(QStringLiteral("defaults.json")));
        // Three files with the same 4,000 bytes form one identical set: the plain copy in keep and
        // the two look-alikes.
        const QByteArray content(4000, 'c');
        writeBytes(m_root + "/keep/copy.bin", content);
        writeBytes(m_root + m_ff, content);
        writeBytes(m_root + m_fe, content);
    }

    void duplicateModelPicksOneOfTwo() {
        DuplicateScanViewModel model(std::make_shared<ScanResults>(), realEngine(), std::uint64_t(0));
        QAbstractItemModelTester rows(model.pages()->rowsModel());
        model.setup()->setFolders({QFile::decodeName(m_root)});
        model.setup()->setMinSize(1);
        model.setup()->setThreads(2);
        KV_AWAIT_WITHIN(model.startScan(), test::kEngineWait);
        QCOMPARE(model.status(), ScanStatus::complete);
        // Waits until the page has loaded and holds exactly one group, the three identical files.
        QTRY_VERIFY(!model.pages()->loadingPage() && model.pages()->rows().size() == 1);
        const GroupRow row = model.pages()->rows().front();
        QCOMPARE(row.files.size(), 3);
        int ff = -1, fe = -1;
        for (int i = 0; i < row.files.size(); ++i) {
            // Files are matched by raw path bytes, since the two names differ only in bytes that
            // do not decode.
            const QByteArray bytes = pathBytes(row.files[i].path);
            if (bytes == m_root + m_ff) ff = i;
            if (bytes == m_root + m_fe) fe = i;
        }
        QVERIFY2(ff >= 0 && fe >= 0, "each look-alike is its own copy");
        // Each copy's row in the group detail and its tooltip read apart.
        const QVariantList copies = groupDetailFace(row, {}, std::nullopt, QDir::homePath()).copies;
        const QString ffTitle = copies.at(ff).value<CopyFace>().title;
        const QString feTitle = copies.at(fe).value<CopyFace>().title;
        QVERIFY2(ffTitle != feTitle, qPrintable(ffTitle));
        QVERIFY(ffTitle.contains(QStringLiteral("copy-\\xFF.bin")) ||
                feTitle.contains(QStringLiteral("copy-\\xFE.bin")));
        // The tooltip gives the full path with the odd byte spelled as an escape, then on a new
        // line the note for shown paths.
        QCOMPARE(
            pathToolTip(row.files[ff].path),
            QFile::decodeName(m_root) + QStringLiteral("/alike/copy-\\xFF.bin\n") + shownPathNote(row.files[ff].path));
        QVERIFY(pathToolTip(row.files[ff].path) != pathToolTip(row.files[fe].path));
        // The kept copy may be either look-alike: pick one that is not it.
        const int picked = row.keeper && *row.keeper == row.files[ff].path ? fe : ff;
        const int other = picked == ff ? fe : ff;
        // Selection is by index within the row, and the other look-alike must read as unselected,
        // which shows the two are told apart.
        model.selection()->setSelection({picked}, row, true);
        QVERIFY(model.selection()->isSelected(row.files[picked], picked, row));
        QVERIFY(!model.selection()->isSelected(row.files[other], other, row));
        QCOMPARE(model.selection()->selectedCount(), 1);
        // With false the copy goes to the Trash, which the check on the Trash's files folder below
        // confirms.
        KV_AWAIT_WITHIN(model.selection()->deleteSelected(false), test::kEngineWait);
        QVERIFY2(model.errorMessage().isEmpty(), qPrintable(model.errorMessage()));
        QCOMPARE(model.selection()->run()->report()->deleted, std::uint64_t(1));
        const QByteArray pickedBytes = pathBytes(row.files[picked].path);
        QVERIFY(!lexists(pickedBytes));
        QVERIFY(lexists(pathBytes(row.files[other].path)));
        // The moved file lands in the Trash's files folder under its own byte name.
        QVERIFY(lexists(m_trash + "/files/" + pickedBytes.mid(pickedBytes.lastIndexOf('/') + 1)));
    }

    void trayKeepsTheTwoApart() {
        // The copy left by the test above, and a new look-alike beside it.
        const QByteArray gone = lexists(m_root + m_ff) ? m_fe : m_ff;
        writeBytes(m_root + gone, QByteArray(4000, 'c'));
        DiskSpaceViewModel model(realEngine(), realResults());
        model.setFolders({QFile::decodeName(m_root)});
        model.startScan();
        // Waits for the scan to end, then for the map level and the sections to load.
        QTRY_VERIFY_WITH_TIMEOUT(model.scan()->status() != ScanStatus::scanning, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(model.map()->level() && !model.map()->loadingLevel() && model.sectionsLoaded(), 30000);
        std::optional<SpaceNode> folder;
        for (const SpaceGroup& g : model.map()->level()->groups)
            for (const SpaceNode& n : g.items)
                if (n.name == QLatin1String("alike")) folder = n;
        QVERIFY(folder);
        // Opens the alike folder and waits until the shown level is that folder.
        model.open(folder->id);
        QTRY_VERIFY(!model.map()->loadingLevel() && model.map()->level()->node.path == folder->path);
        std::optional<SpaceNode> ff, fe;
        for (const SpaceGroup& g : model.map()->level()->groups) {
            for (const SpaceNode& n : g.items) {
                if (pathBytes(n.path) == m_root + m_ff) ff = n;
                if (pathBytes(n.path) == m_root + m_fe) fe = n;
            }
        }
        QVERIFY2(ff && fe, "each look-alike is its own item");
        // The map, the lists and the hover card name them apart.
        QStringList labels;
        for (const QVariant& g : model.map()->mapGroups())
            for (const QVariant& item : g.toMap().value(QStringLiteral("items")).toList())
                labels << item.toMap().value(QStringLiteral("label")).toString();
        QVERIFY2(labels.contains(QStringLiteral("copy-\\xFF.bin")) && labels.contains(QStringLiteral("copy-\\xFE.bin")),
                 qPrintable(labels.join(u',')));
        QCOMPARE(mapHoverFace(*ff, QString()).name, QStringLiteral("copy-\\xFF.bin"));
        QCOMPARE(mapHoverFace(*fe, QString()).name, QStringLiteral("copy-\\xFE.bin"));
        // Adding both and then removing fe must leave only ff in the tray, so the tray keeps the
        // two apart.
        model.toggleTray(*ff);
        model.toggleTray(*fe);
        QCOMPARE(model.tray().items.size(), 2);
        model.toggleTray(*fe);
        QCOMPARE(model.tray().items.size(), 1);
        QCOMPARE(pathBytes(model.tray().items.front().path), m_root + m_ff);
        // reviewTray builds the trash request and runTrashJob carries it out. Afterwards only ff
        // may be gone.
        model.reviewTray();
        QVERIFY(model.trashJob()->request());
        model.runTrashJob();
        QTRY_VERIFY_WITH_TIMEOUT(!model.trashing(), 30000);
        QVERIFY(model.trashJob()->report());
        QCOMPARE(model.trashJob()->report()->deleted, 1u);
        QVERIFY(!lexists(m_root + m_ff));
        QVERIFY(lexists(m_root + m_fe));
    }
};

QTEST_MAIN(LookAlikesEndToEndTest)
#include "tst_lookalikes_endtoend.moc"
