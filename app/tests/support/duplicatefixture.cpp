#include "duplicatefixture.h"

#include "duplicatefixtures.h"
#include "storelocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>

#include <algorithm>

namespace kelvaro::app::test {

namespace {

const QString kRows = QStringLiteral("group_rows");

QByteArray overviewJson(const QStringList& roots, std::uint64_t dataless, bool folders) {
    return "{\"roots\":" + jsonList(roots) +
           ",\"generated_at\":1797240060000,\"files_scanned\":48211,\"bytes_scanned\":412000000000,"
           "\"duplicate_groups\":1234,\"duplicate_files\":3187,\"space_savings\":38600000000,\"scan_time_ns\":5,"
           "\"excluded_entries\":0,\"failed_paths\":0,\"dataless_skipped\":" +
           QByteArray::number(qulonglong(dataless)) +
           ",\"dataless_bytes\":" + QByteArray::number(qulonglong(dataless * 2400000)) +
           ",\"has_directories\":" + (folders ? "true" : "false") +
           ",\"identical_sets\":0,\"reclaimable\":" + (folders ? "11000000" : "0") + "}";
}

const char* const kFolders[] = {
    "/srv/media/Photos/2019/Family Trip to the Mountains in Late Summer",
    "/mnt/backup/2021-03-14 full copy of the laptop/Users/alex/Pictures/Imported",
    "/srv/media/Photos/Edited",
    "/mnt/backup/old-phone/DCIM/Camera",
    "/srv/media/Downloads",
};

// Group i: 2 to 5 copies in the folders above, sizes falling with i; every
// seventh group lies wholly in protected locations but its keeper, the
// third has clones, the fourth has one copy beyond those listed. `bulk`
// tells whether the query carried a bulk selection.
QByteArray groupJson(int i, bool bulk, const QJsonArray& pins) {
    const int copies = 2 + i % 4;
    const std::uint64_t size = 4200000000ULL / std::uint64_t(i + 1) + 1000;
    const QString name = i % 3 == 0 ? QStringLiteral("IMG_%1.jpg").arg(4000 + i)
                                    : QStringLiteral("Quarterly report draft %1 (final).pdf").arg(i);
    QStringList files;
    QStringList mtimes;
    QStringList locked;
    QStringList targets;
    QStringList clones;
    const bool lockedGroup = i % 7 == 6;
    for (int c = 0; c < copies; ++c) {
        files << QString::fromUtf8(kFolders[(i + c) % 5]) + u'/' + (c == 2 ? QStringLiteral("copy of ") : QString()) +
                     name;
        mtimes << QString::number(1700000000000LL + qint64(i) * 86400000LL + c * 3600000LL);
        locked << (lockedGroup && c > 0 ? "true" : "false");
        clones << (i == 2 && c > 0 ? "3" : "0");
    }
    QByteArray list = "[";
    for (qsizetype k = 0; k < mtimes.size(); ++k) list += (k ? "," : "") + mtimes[k].toUtf8();
    list += "]";
    const std::int64_t count = i == 3 ? copies + 1 : copies;
    // A pin names the kept copy, as the engine's keep rules do.
    QString keeper = files.first();
    for (const QJsonValue& pin : pins)
        if (pin["hash"].toString() == QStringLiteral("h%1").arg(i) && files.contains(pin["path"].toString()))
            keeper = pin["path"].toString();
    // Every copy but the kept one is a target of the keep rules.
    for (const QString& f : files) targets << (f == keeper ? "false" : "true");
    return "{\"hash\":\"h" + QByteArray::number(i) + "\",\"count\":" + QByteArray::number(count) +
           ",\"size\":" + QByteArray::number(qulonglong(size)) +
           ",\"savings\":" + QByteArray::number(qulonglong(lockedGroup ? 0 : size * std::uint64_t(count - 1))) +
           ",\"files\":" + jsonList(files) + ",\"mtimes\":" + list + ",\"keeper\":" + jsonText(keeper) +
           ",\"locked\":[" + locked.join(',').toUtf8() + "],\"targets\":[" + targets.join(',').toUtf8() +
           "],\"clones\":[" + clones.join(',').toUtf8() + "],\"bulk\":" + (bulk ? "true" : "false") + "}";
}

QByteArray facetsJson(const QJsonObject& q) {
    const QString by = q["by"].toString();
    const QString under = q["filters"].toObject()["under"].toString();
    if (by == QLatin1String("location")) {
        QByteArray out = "{\"facets\":[";
        const QStringList keys = under.isEmpty()
                                     ? QStringList{"/srv/media/Photos", "/srv/media/Downloads", "/mnt/backup"}
                                     : QStringList{under + "/2019", under + "/Edited with a rather long folder name"};
        for (qsizetype k = 0; k < keys.size(); ++k)
            out += QByteArray(k ? "," : "") + "{\"key\":" + jsonText(keys[k]) +
                   ",\"count\":" + QByteArray::number(400 - k * 90) +
                   ",\"bytes\":" + QByteArray::number(qulonglong(21000000000ULL / std::uint64_t(k + 1))) + "}";
        return out + "],\"total\":" + QByteArray::number(keys.size()) + "}";
    }
    if (by == QLatin1String("type"))
        return R"({"facets":[{"key":"jpg","count":1610,"bytes":19000000000},{"key":"pdf","count":902,"bytes":9100000000},{"key":"mov","count":77,"bytes":6200000000},{"key":"","count":12,"bytes":40000}],"total":4})";
    QByteArray out = "{\"facets\":[";
    for (int k = 0; k < 100; ++k)
        out += QByteArray(k ? "," : "") + "{\"key\":\"IMG_" + QByteArray::number(4000 + k) +
               ".jpg\",\"count\":" + QByteArray::number(4 - k % 3) +
               ",\"bytes\":" + QByteArray::number(90000000 - k * 800000) + "}";
    return out + "],\"total\":1500}";
}

const QByteArray kPlan =
    R"({"groups":1180,"files":2950,"bytes":36100000000,"locked":4,"untouched":54,)"
    R"("from":{"base":"/srv/media","facets":[{"key":"/srv/media/Photos","count":1700,"bytes":21000000000},)"
    R"({"key":"/srv/media","count":40,"bytes":900000000},{"key":"/srv/media/Downloads","count":1210,"bytes":14200000000}],"total":3}})";

}  // namespace

DuplicateFixture::DuplicateFixture(QObject* parent) : QObject(parent) {
    m_engine.onAddRoot = [this] { m_engine.cancelled = false; };
    setOverview({QStringLiteral("/srv/media"), QStringLiteral("/mnt/backup")}, 0, false);
    m_fake.answerFns.insert(kRows, [total = m_groups, removed = m_removed](const QByteArray& text) {
        const QJsonObject q = queryOf(text);
        const bool bulk = q.contains(QStringLiteral("bulk"));
        const QJsonArray pins = q["keep"]["pins"].toArray();
        QList<int> gone;
        {
            const std::lock_guard guard(removed->lock);
            gone = removed->numbers;
        }
        // The k-th group listed is the k-th that was not removed.
        const auto numberAt = [gone](int k) {
            for (int g : gone)
                if (g <= k) ++k;
            return k;
        };
        const auto left = std::make_shared<std::atomic<int>>(std::max(0, total->load() - int(gone.size())));
        return pagedAnswer(left, [bulk, pins, numberAt](int k) { return groupJson(numberAt(k), bulk, pins); })(text);
    });
    m_fake.answerFns.insert(QStringLiteral("facet_query"),
                            [](const QByteArray& text) { return facetsJson(queryOf(text)); });
    m_fake.answers.insert(QStringLiteral("plan_preview"), kPlan);
    m_fake.answers.insert(QStringLiteral("removed_status"), R"({"count":0,"needs_rescan":false})");
    m_fake.answers.insert(QStringLiteral("delete_selection"), reportJson(1));
    m_fake.answers.insert(QStringLiteral("set_query"), pageJson({}, 0));
    m_fake.answers.insert(QStringLiteral("overlap_query"), pageJson({}, 0));
    m_model = std::make_unique<DuplicateScanViewModel>(std::make_shared<ScanResults>(m_fake), m_engine,
                                                       std::uint64_t(0));
}

DuplicateFixture::~DuplicateFixture() {
    // Never leave a call waiting inside the fakes.
    if (m_engine.runGate) m_engine.runGate->release.release(m_held + 16);
    release(m_planGate);
    release(m_deleteGate);
}

void DuplicateFixture::release(std::shared_ptr<FakeResults::Gate>& gate) {
    if (gate) gate->release.release(16);
    gate.reset();
}

void DuplicateFixture::setGroupCount(int groups) { m_groups->store(groups); }

void DuplicateFixture::removeGroups(const QStringList& hashes) {
    const std::lock_guard guard(m_removed->lock);
    for (const QString& hash : hashes)
        if (const int number = hash.mid(1).toInt(); !m_removed->numbers.contains(number)) m_removed->numbers << number;
    std::sort(m_removed->numbers.begin(), m_removed->numbers.end());
}

void DuplicateFixture::setOverview(const QStringList& roots, double dataless, bool folders) {
    m_fake.answers.insert(QStringLiteral("scan_overview"),
                          overviewJson(roots, std::uint64_t(dataless), folders)
                              .replace("\"failed_paths\":0", "\"failed_paths\":" + QByteArray::number(m_skipped)));
}

void DuplicateFixture::setSkipped(int count) {
    const QByteArray old = "\"failed_paths\":" + QByteArray::number(m_skipped);
    m_skipped = count;
    QByteArray overview = m_fake.answers.value(QStringLiteral("scan_overview"));
    m_fake.answers.insert(QStringLiteral("scan_overview"),
                          overview.replace(old, "\"failed_paths\":" + QByteArray::number(count)));
    auto total = std::make_shared<std::atomic<int>>(count);
    m_fake.answerFns.insert(QStringLiteral("scan_skipped"), [total](const QByteArray& text) {
        static const char* const reasons[] = {"denied", "unreadable", "too_long"};
        const QJsonObject q = queryOf(text);
        const int offset = q.value(QStringLiteral("offset")).toInt();
        const int limit = q.value(QStringLiteral("limit")).toInt();
        QByteArray items;
        for (int i = offset; i < std::min(offset + limit, total->load()); ++i) {
            const bool dir = i % 4 == 0;
            const QString path = dir ? QStringLiteral("/srv/media/Private/Locked folder %1").arg(i)
                                     : QStringLiteral("/mnt/backup/old-phone/DCIM/Camera/IMG_%1.HEIC").arg(4000 + i);
            items += (i > offset ? "," : "") + QByteArray("{\"reason\":\"") + reasons[i % 3] +
                     "\",\"path\":" + jsonText(path) + ",\"dir\":" + (dir ? "true" : "false") + "}";
        }
        return "{\"items\":[" + items + "],\"total\":" + QByteArray::number(total->load()) +
               ",\"offset\":" + QByteArray::number(offset) + "}";
    });
}

void DuplicateFixture::setPlan(const QString& json) {
    if (json.isEmpty()) m_fake.answers.remove(QStringLiteral("plan_preview"));
    else m_fake.answers.insert(QStringLiteral("plan_preview"), json.toUtf8());
}

void DuplicateFixture::setReport(const QString& json) {
    if (json.isEmpty()) m_fake.answers.remove(QStringLiteral("delete_selection"));
    else m_fake.answers.insert(QStringLiteral("delete_selection"), json.toUtf8());
}

void DuplicateFixture::failExport(const QString& text) {
    m_fake.exportStatus = -1;
    m_fake.errorText = text.toUtf8();
}

void DuplicateFixture::scan() {
    if (m_model->setup()->folders().isEmpty())
        m_model->setup()->setFolders({QStringLiteral("/srv/media"), QStringLiteral("/mnt/backup")});
    m_model->startScan();
}

void DuplicateFixture::failRuns() { m_engine.status = 1; }

void DuplicateFixture::restoreDamaged() {
    QFile::remove(resultsStorePath() + QStringLiteral(".damaged"));
    QFile saved(resultsStorePath());
    if (saved.open(QIODevice::WriteOnly)) saved.write("not results");
    saved.close();
    m_fake.failOpen = true;
    m_model->restore();
}

void DuplicateFixture::holdRuns() {
    if (!m_engine.runGate) m_engine.runGate = std::make_shared<FakeEngine::Gate>();
}

void DuplicateFixture::waitForHeldRun(int files, const QString& path) {
    m_engine.record.phase = 3;
    m_engine.record.files_found = std::uint64_t(files);
    m_engine.record.done = std::uint64_t(files) / 3;
    m_engine.record.total = std::uint64_t(files);
    m_engine.path = path.toUtf8();
    m_engine.runGate->entered.acquire();
    ++m_held;
    QCoreApplication::processEvents();
}

void DuplicateFixture::releaseRun() {
    if (m_held <= 0) return;
    --m_held;
    m_engine.runGate->release.release();
}

void DuplicateFixture::holdPlan() { m_planGate = m_fake.hold(QStringLiteral("plan_preview")); }

void DuplicateFixture::releasePlan() { release(m_planGate); }

void DuplicateFixture::holdDelete(double done, double total) {
    m_fake.progressRecord.running = true;
    m_fake.progressRecord.done = std::uint64_t(done);
    m_fake.progressRecord.total = std::uint64_t(total);
    m_deleteGate = m_fake.hold(QStringLiteral("delete_selection"));
}

void DuplicateFixture::releaseDelete() {
    m_fake.progressRecord = {};
    release(m_deleteGate);
}

int DuplicateFixture::callCount(const QString& name) const { return int(m_fake.callNames().count(name)); }

QString DuplicateFixture::lastCall(const QString& name) const {
    const QList<QByteArray> texts = callTexts(m_fake, name);
    return texts.isEmpty() ? QString() : QString::fromUtf8(texts.last());
}

int DuplicateFixture::runCount() const { return int(m_engine.calls.filter(QStringLiteral("run ")).size()); }

// The real engine -------------------------------------------------------------

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
}

}  // namespace

DuplicateEngineFixture::DuplicateEngineFixture(QObject* parent) : QObject(parent) {
    const QString tree = root();
    const QByteArray photo(6000, 'p');
    const QByteArray note(900, 'n');
    writeFile(tree + "/a/photo.jpg", photo);
    writeFile(tree + "/b/photo.jpg", photo);
    writeFile(tree + "/c/photo copy.jpg", photo);
    writeFile(tree + "/a/note.txt", note);
    writeFile(tree + "/d/note.txt", note);
    writeFile(tree + "/u/unique.dat", QByteArray(700, 'u'));
    for (const char* folder : {"p", "q"}) {
        writeFile(tree + '/' + folder + "/one.dat", QByteArray(1100, '1'));
        writeFile(tree + '/' + folder + "/two.dat", QByteArray(1200, '2'));
    }
    QFile::remove(resultsStorePath());
    m_model = std::make_unique<DuplicateScanViewModel>(std::make_shared<ScanResults>(), realEngine(), std::uint64_t(0));
    m_model->setup()->setMinSize(1);
    m_model->setup()->setThreads(2);
}

DuplicateEngineFixture::~DuplicateEngineFixture() {
    m_next.reset();
    m_model.reset();
    QFile::remove(resultsStorePath());
}

QStringList DuplicateEngineFixture::trashedNames() const {
    const QString trash = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash/files");
    return QDir(trash).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
}

bool DuplicateEngineFixture::exists(const QString& relative) const {
    return QFileInfo::exists(root() + u'/' + relative);
}

QStringList DuplicateEngineFixture::savedRoots() const {
    QFile file(QFileInfo(resultsStorePath()).dir().filePath(QStringLiteral("last.roots.json")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList roots;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array()) roots << v.toString();
    return roots;
}

DuplicateScanViewModel* DuplicateEngineFixture::restarted() {
    m_next = std::make_unique<DuplicateScanViewModel>(std::make_shared<ScanResults>(), realEngine(), std::uint64_t(0));
    // Handed to QML, but owned here.
    QQmlEngine::setObjectOwnership(m_next.get(), QQmlEngine::CppOwnership);
    return m_next.get();
}

void DuplicateFixture::registerTypes() {
    qmlRegisterType<DuplicateFixture>("KelvaroFixtures", 1, 0, "DuplicateFixture");
    qmlRegisterType<DuplicateEngineFixture>("KelvaroFixtures", 1, 0, "DuplicateEngineFixture");
}

}  // namespace kelvaro::app::test

namespace {
void registerDuplicateFixtures() { kelvaro::app::test::DuplicateFixture::registerTypes(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDuplicateFixtures)
