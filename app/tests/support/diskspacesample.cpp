#include "diskspacesample.h"

#include "awaiting.h"
#include "diskspacetexts.h"
#include "homefolder.h"
#include "storelocations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QQmlEngine>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace kelvaro::app {

// Canned answers by call, the Trash run held at a gate when asked.
class SampleResultsSeam final : public ResultsSeam {
public:
    QMutex mutex;
    QHash<QString, QByteArray> answers;
    QHash<kv_results*, QByteArray> kept;
    QHash<QString, QByteArray> failures;  // by call: the engine's error text
    QByteArray lastFailure = "The sample has no such answer.";
    std::atomic<bool> hold{false};
    QSemaphore release;
    kv_delete_progress progressRecord{};

    const char* answer(kv_results* r, const QString& name) {
        QMutexLocker l(&mutex);
        if (const auto failure = failures.constFind(name); failure != failures.constEnd()) {
            lastFailure = *failure;
            return nullptr;
        }
        const auto it = answers.constFind(name);
        if (it == answers.constEnd()) return nullptr;
        kept[r] = *it;
        return kept[r].constData();
    }

    kv_results* openResults(const char*, const char*) override { return reinterpret_cast<kv_results*>(0x5a5a); }
    void closeResults(kv_results*) override {}
    const char* lastError(kv_results*) override {
        QMutexLocker l(&mutex);
        return lastFailure.constData();
    }
    const char* scanOverview(kv_results*) override { return nullptr; }
    const char* groupRows(kv_results*, const char*) override { return nullptr; }
    const char* planPreview(kv_results*, const char*) override { return nullptr; }
    const char* facetQuery(kv_results*, const char*) override { return nullptr; }
    const char* setQuery(kv_results*, const char*) override { return nullptr; }
    const char* identicalSetDetail(kv_results*, std::uint64_t) override { return nullptr; }
    const char* overlapQuery(kv_results*, const char*) override { return nullptr; }
    const char* removedStatus(kv_results*) override { return nullptr; }
    std::int32_t setProtected(kv_results*, const char*) override { return 0; }
    const char* deleteSelection(kv_results*, const char*, std::int32_t, trash_callback, void*) override {
        return nullptr;
    }
    const char* deleteFolders(kv_results*, const char*, std::int32_t, trash_callback, void*) override {
        return nullptr;
    }
    void setTrashCheckedCallback(kv_results*, trash_checked_callback, void*) override {}
    void deleteProgress(kv_results*, kv_delete_progress* p) override {
        QMutexLocker l(&mutex);
        *p = progressRecord;
    }
    void cancelDelete(kv_results*) override {}
    std::int32_t exportResults(kv_results*, const char*, const char*) override { return -1; }
    const char* scanSkipped(kv_results*, const char*) override { return nullptr; }
    const char* spaceOverview(kv_results* r) override { return answer(r, QStringLiteral("overview")); }
    const char* spaceChildren(kv_results* r, const char* q) override {
        return answer(r, QByteArray(q).contains("\"by\":\"type\"") ? QStringLiteral("childrenByType")
                                                                   : QStringLiteral("children"));
    }
    const char* spaceLargest(kv_results* r, const char* q) override {
        return answer(r, QByteArray(q).contains("\"kind\":\"folders\"") ? QStringLiteral("largestFolders")
                                                                        : QStringLiteral("largest"));
    }
    const char* spaceSuggestions(kv_results* r, const char*) override {
        return answer(r, QStringLiteral("suggestions"));
    }
    const char* spaceSkipped(kv_results* r, const char*) override { return answer(r, QStringLiteral("skipped")); }
    const char* spaceHistory(kv_results* r, const char*) override { return answer(r, QStringLiteral("history")); }
    const char* spaceTrashItems(kv_results* r, const char*, trash_callback, void*) override {
        {
            QMutexLocker l(&mutex);
            progressRecord.running = 1;
        }
        if (hold) release.acquire();
        {
            QMutexLocker l(&mutex);
            progressRecord.running = 0;
        }
        return answer(r, QStringLiteral("trash"));
    }
};

namespace {

QByteArray nodeText(const QString& kind, std::uint64_t id, const QString& path, std::uint64_t bytes,
                    std::uint64_t files, const QString& type) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return QStringLiteral(R"({"kind":"%1","id":%2,"name":"%3","path":"%4","bytes":%5,"logical":%5,"files":%6,)"
                          R"("dirs":0,"type":"%7","mtime":0,"incomplete":false,"dataless":0,"hard_linked":false,)"
                          R"("protected":false,"root":false})")
        .arg(kind)
        .arg(id)
        .arg(name, path)
        .arg(bytes)
        .arg(files)
        .arg(type)
        .toUtf8();
}

}  // namespace

DiskSpaceSample::DiskSpaceSample(QObject* parent)
    : QObject(parent),
      m_seam(std::make_unique<SampleResultsSeam>()),
      m_model(std::make_unique<DiskSpaceViewModel>(realEngine(), *m_seam)) {
    const QString home = userHomeFolder();
    const QByteArray a = nodeText(QStringLiteral("dir"), 2, home + QStringLiteral("/Projects"), 4200000000, 12000,
                                  QStringLiteral("code"));
    const QByteArray b = nodeText(QStringLiteral("file"), 7, home + QStringLiteral("/Movies/trip.mov"), 1800000000, 1,
                                  QStringLiteral("media"));
    // Smaller neighbours, so the map looks like a home folder.
    const QByteArray more =
        nodeText(QStringLiteral("dir"), 3, home + QStringLiteral("/Documents"), 600000000, 90,
                 QStringLiteral("documents")) +
        "," +
        nodeText(QStringLiteral("dir"), 4, home + QStringLiteral("/Music"), 450000000, 309, QStringLiteral("media")) +
        "," +
        nodeText(QStringLiteral("dir"), 5, home + QStringLiteral("/.cache"), 300000000, 600, QStringLiteral("other")) +
        "," +
        nodeText(QStringLiteral("file"), 12, home + QStringLiteral("/report.pdf"), 120000000, 1,
                 QStringLiteral("documents"));
    m_seam->answers.insert(
        QStringLiteral("overview"),
        QStringLiteral(
            R"({"roots":["%1"],"generated_at":1765700000000,"scan_time_ns":5,)"
            R"("volume":{"mount":"/","total":500000000000,"free":200000000000,"available":190000000000},)"
            R"("files":13045,"dirs":300,"bytes":7560000000,"logical":7560000000,"dataless_files":0,)"
            R"("dataless_logical":0,"hard_links":0,"excluded":0,"errors":0,"incomplete_dirs":0,)"
            R"("removed_count":0,"removed_bytes":0,"skipped":{"recorded":true,"unreadable":0,"denied":1,)"
            R"("privacy":0,"partial":0,"other_volume":0,"app_library":0,"credentials":0,"excluded":2},)"
            R"("types":[{"type":"code","bytes":4200000000,"files":12000},)"
            R"({"type":"media","bytes":2250000000,"files":310},{"type":"documents","bytes":720000000,"files":95},)"
            R"({"type":"other","bytes":390000000,"files":640}]})")
            .arg(home)
            .toUtf8());
    // A level of the whole scan: its node and type totals, then the groups.
    const auto wholeScan = [](const char* by, const QByteArray& groups) {
        return R"({"node":{"kind":"all","name":"","path":"/","bytes":7560000000,"logical":7560000000,)"
               R"("files":13045,"dirs":300,"type":"code","mtime":0,"incomplete":false,"dataless":0,)"
               R"("hard_linked":false,"protected":false,"root":false},"types":[)"
               R"({"type":"code","bytes":4200000000,"files":12000},{"type":"media","bytes":2250000000,"files":310},)"
               R"({"type":"documents","bytes":720000000,"files":95},{"type":"other","bytes":390000000,"files":640}],)"
               R"("trail":[],"by":")" +
               QByteArray(by) + R"(","groups":[)" + groups + "]}";
    };
    m_seam->answers.insert(QStringLiteral("children"),
                           wholeScan("folder", R"({"key":"all","bytes":7560000000,"files":13045,"items":[)" + a + "," +
                                                   b + "," + more + R"(],"rest":{"count":37,"bytes":90000000}})"));
    // By type: the largest files of each type under the whole scan.
    const auto file = [&home](std::uint64_t id, const char* path, std::uint64_t bytes, const char* type) {
        return nodeText(QStringLiteral("file"), id, home + QLatin1String(path), bytes, 1, QLatin1String(type));
    };
    const QByteArray byType = R"({"key":"code","bytes":4200000000,"files":12000,"items":[)" +
                              file(20, "/Projects/app/build/app.bin", 1400000000, "code") + "," +
                              file(21, "/Projects/site/dist/bundle.js", 900000000, "code") + "," +
                              file(22, "/Projects/app/build/app.o", 600000000, "code") +
                              R"(],"rest":{"count":11997,"bytes":1300000000}},)"
                              R"({"key":"media","bytes":2250000000,"files":310,"items":[)" +
                              b + "," + file(25, "/Projects/site/assets/teaser.mp4", 300000000, "media") +
                              R"(],"rest":{"count":308,"bytes":150000000}},)"
                              R"({"key":"documents","bytes":720000000,"files":95,"items":[)" +
                              file(12, "/report.pdf", 120000000, "documents") + "," +
                              file(23, "/Documents/thesis.pdf", 90000000, "documents") +
                              R"(],"rest":{"count":93,"bytes":510000000}},)"
                              R"({"key":"other","bytes":390000000,"files":640,"items":[)" +
                              file(24, "/.cache/index.db", 120000000, "other") +
                              R"(],"rest":{"count":639,"bytes":270000000}})";
    m_seam->answers.insert(QStringLiteral("childrenByType"), wholeScan("type", byType));
    const QByteArray c = nodeText(QStringLiteral("file"), 8, home + QStringLiteral("/Projects/site/assets/intro.mp4"),
                                  600000000, 1, QStringLiteral("media"));
    const QByteArray d = nodeText(QStringLiteral("dir"), 9, home + QStringLiteral("/Projects/site"), 2100000000, 4000,
                                  QStringLiteral("code"));
    const QByteArray homeBytes = QFile::encodeName(home);
    m_seam->answers.insert(QStringLiteral("skipped"),
                           R"({"items":[{"reason":"denied","path":")" + homeBytes +
                               R"(/Shared/private","name":"private","node":2,"dir":true},)"
                               R"({"reason":"excluded","path":")" +
                               homeBytes +
                               R"(/Projects/.env","name":"","node":2,"dir":false},)"
                               R"({"reason":"excluded","path":")" +
                               homeBytes + R"(/VMs","name":"VMs","node":1,"dir":true}],"total":3,"offset":0})");
    m_seam->answers.insert(QStringLiteral("largest"), R"({"kind":"files","items":[)" + b + "," + c + "]}");
    m_seam->answers.insert(QStringLiteral("largestFolders"), R"({"kind":"folders","items":[)" + a + "," + d + "]}");
    const QByteArray modules = nodeText(QStringLiteral("dir"), 10, home + QStringLiteral("/Projects/site/node_modules"),
                                        900000000, 3000, QStringLiteral("code"));
    const QByteArray part = nodeText(QStringLiteral("file"), 11, home + QStringLiteral("/Downloads/x.part"), 250000000,
                                     1, QStringLiteral("other"));
    m_seam->answers.insert(QStringLiteral("suggestions"),
                           R"({"stale_days":365,"stale_min_bytes":1,"kinds":[)"
                           R"({"key":"build_output","count":1,"bytes":900000000,"items":[)" +
                               modules +
                               R"(]},)"
                               R"({"key":"caches","count":0,"bytes":0,"items":[]},)"
                               R"({"key":"partial_downloads","count":3,"bytes":250000000,"items":[)" +
                               part +
                               R"(]},)"
                               R"({"key":"stale_large_files","count":0,"bytes":0,"items":[]}]})");
    const QString roots = QStringLiteral(R"(["%1"])").arg(home);
    QByteArray entries;
    const std::uint64_t scanned[] = {5200000000, 5600000000, 5400000000, 6000000000};
    const std::uint64_t used[] = {290000000000, 296000000000, 298000000000, 300000000000};
    for (int i = 0; i < 4; ++i)
        entries += (i ? "," : "") + QStringLiteral(R"({"generated_at":%1,"roots":%2,"total":500000000000,)"
                                                   R"("free":%3,"used":%4,"bytes":%5,"files":12000,"same_roots":true})")
                                        .arg(1765700000000 - (3 - i) * 604800000LL)
                                        .arg(roots)
                                        .arg(500000000000 - used[i])
                                        .arg(used[i])
                                        .arg(scanned[i])
                                        .toUtf8();
    m_seam->answers.insert(QStringLiteral("history"),
                           R"({"mount":"/","current":1765700000000,"previous":1765095200000,"entries":[)" + entries +
                               R"(],"growth":[{"path":")" + homeBytes +
                               R"(/Projects","id":2,"before":3600000000,"now":4200000000,)"
                               R"("delta":600000000}],"shrink":[{"path":")" +
                               homeBytes +
                               R"(/Downloads","before":1500000,"now":0,)"
                               R"("delta":-1500000}]})");
    setReport(2, 6000000000, 0, 0, false, 0, false);
}

DiskSpaceSample::~DiskSpaceSample() {
    // A held run must end before the model's results wait for it.
    m_seam->hold = false;
    m_seam->release.release(16);
}

bool DiskSpaceSample::holdTrash() const { return m_seam->hold; }

void DiskSpaceSample::setHoldTrash(bool hold) {
    if (m_seam->hold == hold) return;
    m_seam->hold = hold;
    emit holdTrashChanged();
}

void DiskSpaceSample::open() {
    whenDone(m_model->results().openResults(QStringLiteral("/sample/space.kvs"), {userHomeFolder()}), this,
             [this](Outcome<SpaceOverview> opened) {
                 if (opened.ok()) m_model->adopt(*opened.value);
             });
}

SpaceNode DiskSpaceSample::node(const QString& kind, double id, const QString& path, double bytes, double files,
                                const QString& type, bool hardLinked) const {
    SpaceNode n;
    n.kind = spaceNodeKindFromRaw(kind).value_or(SpaceNodeKind::file);
    n.id = static_cast<std::uint64_t>(id);
    n.path = path;
    n.name = path.mid(path.lastIndexOf(u'/') + 1);
    n.bytes = static_cast<std::uint64_t>(bytes);
    n.logical = n.bytes;
    n.files = static_cast<std::uint64_t>(files);
    n.type = spaceTypeFromRaw(type).value_or(SpaceType::other);
    n.hardLinked = hardLinked;
    return n;
}

void DiskSpaceSample::setReport(double deleted, double freedBytes, double failedCount, int listed, bool cancelled,
                                double skipped, bool needsRescan) {
    QByteArray failed = "[";
    for (int i = 0; i < listed; ++i) {
        if (i) failed += ",";
        failed += "[\"" + QFile::encodeName(userHomeFolder()) + "/Projects/build/cache-" + QByteArray::number(i) +
                  ".bin\",\"Permission denied\"]";
    }
    failed += "]";
    QMutexLocker l(&m_seam->mutex);
    m_seam->answers.insert(QStringLiteral("trash"), "{\"deleted\":" + QByteArray::number(qint64(deleted)) +
                                                        ",\"freed_bytes\":" + QByteArray::number(qint64(freedBytes)) +
                                                        ",\"skipped_changed\":" + QByteArray::number(qint64(skipped)) +
                                                        ",\"failed_count\":" + QByteArray::number(qint64(failedCount)) +
                                                        ",\"failed\":" + failed +
                                                        ",\"cancelled\":" + (cancelled ? "true" : "false") +
                                                        ",\"needs_rescan\":" + (needsRescan ? "true" : "false") + "}");
}

void DiskSpaceSample::setProgress(double done, double total) {
    QMutexLocker l(&m_seam->mutex);
    m_seam->progressRecord.done = static_cast<std::uint64_t>(done);
    m_seam->progressRecord.total = static_cast<std::uint64_t>(total);
}

void DiskSpaceSample::failCall(const QString& call, const QString& error) {
    QMutexLocker l(&m_seam->mutex);
    if (error.isEmpty()) m_seam->failures.remove(call);
    else m_seam->failures.insert(call, error.toUtf8());
}

void DiskSpaceSample::releaseTrash() { m_seam->release.release(); }

// ---- the real scan ------------------------------------------------------

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * 1024;

bool writeFilled(const QString& path, qint64 size) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray chunk(static_cast<qsizetype>(std::min<qint64>(size, kMiB)), 'k');
    for (qint64 left = size; left > 0; left -= chunk.size())
        if (file.write(chunk.constData(), std::min<qint64>(left, chunk.size())) < 0) return false;
    return true;
}

// The home folder lies in the temporary folder: a home made for the run.
bool temporaryHome() {
    const QString temp = QDir(QDir::tempPath()).canonicalPath();
    const QString home = QDir::home().canonicalPath();
    return !temp.isEmpty() && home.startsWith(temp + u'/');
}

}  // namespace

DiskSpaceScanSample::DiskSpaceScanSample(QObject* parent)
    : QObject(parent), m_root(QDir::homePath() + QStringLiteral("/Projects")) {
    if (!temporaryHome()) {
        qWarning("DiskSpaceScanSample: the home folder is not a temporary one; nothing is built or scanned");
    } else {
        // Each sample starts from nothing: its own tree, no saved results,
        // no history of other samples' scans.
        QDir(m_root).removeRecursively();
        QFile::remove(spaceStorePath());
        QDir(historyDirectory()).removeRecursively();
        const struct {
            const char* path;
            qint64 size;
        } files[] = {
            {"site/package.json", 2 * kKiB},
            {"site/node_modules/typescript/lib/typescript.js", 9 * kMiB},
            {"site/node_modules/esbuild/bin/esbuild", 7 * kMiB},
            {"site/node_modules/react-dom/cjs/react-dom.development.js", 3 * kMiB},
            {"site/node_modules/lodash/lodash.js", 1 * kMiB},
            {"site/src/app.tsx", 60 * kKiB},
            {"site/src/styles.css", 20 * kKiB},
            {"site/dist/bundle.js", 2 * kMiB},
            {"site/assets/intro.mp4", 8 * kMiB},
            {"site/.env", 1 * kKiB},
            {"site/.npmrc", 1 * kKiB},
            {"app/.envrc", 1 * kKiB},
            {".aws/credentials", 1 * kKiB},
            {"app/build/app.bin", 6 * kMiB},
            {"app/build/app.o", 3 * kMiB},
            {"app/src/main.cpp", 40 * kKiB},
            {"app/src/view.cpp", 90 * kKiB},
            {"Movies/trip.mov", 18 * kMiB},
            {"Movies/teaser.mp4", 6 * kMiB},
            {"Documents/thesis.pdf", 4 * kMiB},
            {"Documents/budget.xlsx", 600 * kKiB},
            {"Documents/notes.txt", 30 * kKiB},
            {"Downloads/x.part", 3 * kMiB},
            {"Downloads/ubuntu.iso.part", 5 * kMiB},
            {"Downloads/fonts.zip", 4 * kMiB},
            {"Music/album/01 Intro.flac", 2 * kMiB},
            {"Music/album/02 Tides.flac", 3 * kMiB},
            {"Music/album/03 Harbour.flac", 2 * kMiB},
        };
        bool written = true;
        for (const auto& f : files) written &= writeFilled(m_root + u'/' + QLatin1String(f.path), f.size);
        // More photos than a nested folder shows: the rest is a "more" piece.
        for (int i = 1; i <= 30; ++i)
            written &= writeFilled(m_root + QStringLiteral("/Photos/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')),
                                   (300 + 37 * (i % 9)) * kKiB);
        if (!written) qWarning("DiskSpaceScanSample: could not write the sample tree");
    }
    m_model = std::make_unique<DiskSpaceViewModel>(realEngine(), realResults());
    m_model->setFolders({m_root});
    connect(m_model->scan(), &SpaceScanStatus::statusChanged, this, &DiskSpaceScanSample::settle);
    for (auto signal : {&SpaceMapView::loadingLevelChanged, &SpaceMapView::levelChanged})
        connect(m_model->map(), signal, this, &DiskSpaceScanSample::settle);
    connect(m_model->sections(), &SideSections::loadedChanged, this, &DiskSpaceScanSample::settle);
    connect(m_model->trashJob(), &TrashJob::runningChanged, this, &DiskSpaceScanSample::settle);
}

DiskSpaceScanSample::~DiskSpaceScanSample() = default;

bool DiskSpaceScanSample::idle() const { return m_idle; }

void DiskSpaceScanSample::settle() {
    const bool idle = m_model->scan()->status() != ScanStatus::scanning && m_model->map()->hasLevel() &&
                      !m_model->map()->loadingLevel() && m_model->sectionsLoaded() && !m_model->trashing();
    if (idle && !m_counted && m_model->scan()->status() == ScanStatus::complete) {
        m_counted = true;
        m_lastEnded = QDateTime::currentMSecsSinceEpoch();
        ++m_scans;
        emit scansChanged();
    }
    if (idle != m_idle) {
        m_idle = idle;
        emit idleChanged();
    }
}

void DiskSpaceScanSample::scan() {
    if (!temporaryHome()) return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_lastEnded >= 0 && now / 1000 <= m_lastEnded / 1000) {
        QTimer::singleShot(int(1000 - now % 1000), this, &DiskSpaceScanSample::scan);
        return;
    }
    m_counted = false;
    m_model->startScan();
    settle();
}

void DiskSpaceScanSample::changeTree() {
    if (!temporaryHome()) return;
    QFile::remove(m_root + QStringLiteral("/Movies/teaser.mp4"));
    writeFilled(m_root + QStringLiteral("/Downloads/debian.iso"), 12 * kMiB);
    writeFilled(m_root + QStringLiteral("/Documents/scans/receipts.pdf"), 5 * kMiB);
}

const SpaceNode* DiskSpaceScanSample::find(const QString& name) const {
    const std::optional<SpaceChildren>& level = m_model->map()->level();
    if (!level) return nullptr;
    const std::function<const SpaceNode*(const std::vector<SpaceNode>&)> in =
        [&](const std::vector<SpaceNode>& nodes) -> const SpaceNode* {
        for (const SpaceNode& n : nodes) {
            if (n.name == name) return &n;
            if (n.children)
                if (const SpaceNode* inner = in(*n.children)) return inner;
        }
        return nullptr;
    };
    for (const SpaceGroup& g : level->groups) {
        for (const SpaceNode& n : g.items) {
            if (n.name == name) return &n;
            if (n.children)
                if (const SpaceNode* inner = in(*n.children)) return inner;
        }
    }
    return nullptr;
}

QString DiskSpaceScanSample::keyOf(const QString& name) const {
    const SpaceNode* n = find(name);
    return n ? n->key() : QString();
}

SpaceNode DiskSpaceScanSample::nodeNamed(const QString& name) const {
    const SpaceNode* n = find(name);
    if (!n) qWarning("DiskSpaceScanSample: no node named %s in the shown level", qPrintable(name));
    return n ? *n : SpaceNode{};
}

}  // namespace kelvaro::app

namespace {
void registerDiskSpaceSamples() {
    qmlRegisterType<kelvaro::app::DiskSpaceSample>("KelvaroFixtures", 1, 0, "DiskSpaceSample");
    qmlRegisterType<kelvaro::app::DiskSpaceScanSample>("KelvaroFixtures", 1, 0, "DiskSpaceScanSample");
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(registerDiskSpaceSamples)
