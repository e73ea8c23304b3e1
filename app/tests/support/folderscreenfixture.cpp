/*
 * Builds the JSON answers a fake results backend gives the duplicate-scan view model, keyed by
 * query name, from plain QML maps and lists. It also ticks selections the way the screen would,
 * holds and releases folder deletes, and runs the event loop until the models go idle. The
 * constructor gives every query the folder screen sends an empty answer before it makes the view
 * model; the use* methods then replace those entries. Deletes follow holdDelete, waitForDelete,
 * releaseDelete in that order, and the destructor lets go of any delete still held. A second
 * fixture points the view model at the real engine over a temporary tree.
 */
#include "folderscreenfixture.h"

#include "overlapcardmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

#include <algorithm>

namespace kelvaro::app::test {
namespace {

// The fake hands back answers as bytes, so every object is serialised on one line.
QByteArray compact(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

qint64 number(const QVariantMap& m, const char* key, qint64 fallback = 0) {
    const QVariant v = m.value(QString::fromLatin1(key));
    return v.isValid() ? qint64(v.toDouble()) : fallback;
}

// One copy of an identical set. A missing newest gets a fixed default mtime and a missing skipped
// gets 0, so a test may pass only path and locked.
QJsonObject dirJson(const QVariantMap& d) {
    return {{"path", d.value("path").toString()},
            {"locked", d.value("locked").toBool()},
            {"newest_mtime", number(d, "newest", 1765700000000LL)},
            {"skipped_entries", number(d, "skipped")}};
}

QJsonArray dirsJson(const QVariantList& dirs) {
    QJsonArray out;
    for (const QVariant& d : dirs) out.append(dirJson(d.toMap()));
    return out;
}

// One side of an overlap pair, renaming QML keys to the engine's fields (copies to
// identical_copies, onlyCount to only_count). complete is true unless given, so a side reads as
// partial only when a test sets it false.
QJsonObject sideJson(const QVariantMap& s) {
    return {{"path", s.value("path").toString()},
            {"locked", s.value("locked").toBool()},
            {"files", number(s, "files")},
            {"bytes", number(s, "bytes")},
            {"newest_mtime", number(s, "newest", 1765700000000LL)},
            {"skipped_entries", number(s, "skipped")},
            {"complete", s.contains("complete") ? s.value("complete").toBool() : true},
            {"identical_copies", number(s, "copies")},
            {"shared_files", number(s, "shared")},
            {"shared_bytes", number(s, "sharedBytes")},
            {"only_count", number(s, "onlyCount")},
            {"only", QJsonArray::fromStringList(s.value("only").toStringList())}};
}

// Always offset 0. A negative total reports the row count instead: three rows with -1 give total
// 3, while five rows with 1204 make the list believe more rows exist.
QByteArray page(const QJsonArray& rows, int total) {
    return compact({{"rows", rows}, {"total", total < 0 ? int(rows.size()) : total}, {"offset", 0}});
}

const QByteArray kEmptyPage = R"({"rows":[],"total":0,"offset":0})";

}  // namespace

// Each answer is filled first, so no query finds an empty entry even if a test calls no use*
// method; the default report is one folder deleted, 4200000 bytes freed.
FolderScreenFixture::FolderScreenFixture(QObject* parent) : QObject(parent) {
    m_fake.answers.insert(QStringLiteral("group_rows"), kEmptyPage);
    m_fake.answers.insert(QStringLiteral("facet_query"), R"({"facets":[],"total":0})");
    m_fake.answers.insert(
        QStringLiteral("plan_preview"),
        R"({"groups":0,"files":0,"bytes":0,"locked":0,"untouched":0,"from":{"facets":[],"total":0}})");
    m_fake.answers.insert(QStringLiteral("removed_status"), R"({"count":0,"needs_rescan":false})");
    m_fake.answers.insert(QStringLiteral("set_query"), kEmptyPage);
    m_fake.answers.insert(QStringLiteral("overlap_query"), kEmptyPage);
    useOverview({});
    useReport({{"deleted", 1}, {"freed", 4200000}});
    auto results = std::make_shared<ScanResults>(m_fake);
    m_vm = std::make_unique<DuplicateScanViewModel>(results, m_engine, std::uint64_t(0));
    m_vm->setup()->setFolders({QStringLiteral("/home/alex/Archive")});
}

// The extra 16 permits reach deletes that entered the gate but were never counted by
// waitForDelete, so no engine thread stays blocked.
FolderScreenFixture::~FolderScreenFixture() {
    // Never leave a delete waiting inside the fake.
    if (m_deleteGate) m_deleteGate->release.release(m_heldDeletes + 16);
    // Reset in the body, so the view model goes after the held deletes are let go and before any
    // member is destroyed.
    m_vm.reset();
}

// Only the named numbers come from the map; roots, files scanned and timings are fixed.
// duplicate_files is twice groups (12480 gives 24960), and has_directories stays true unless dirs
// is given false.
void FolderScreenFixture::useOverview(const QVariantMap& o) {
    const QJsonObject json{{"roots", QJsonArray{"/home/alex/Archive"}},
                           {"generated_at", 1765700000000LL},
                           {"files_scanned", 48210},
                           {"bytes_scanned", number(o, "scanned", 120000000000LL)},
                           {"duplicate_groups", number(o, "groups")},
                           {"duplicate_files", number(o, "groups") * 2},
                           {"space_savings", 0},
                           {"scan_time_ns", 5},
                           {"excluded_entries", 0},
                           {"failed_paths", 0},
                           {"has_directories", o.contains("dirs") ? o.value("dirs").toBool() : true},
                           {"dirs_analyzed", number(o, "analyzed")},
                           {"dirs_incomplete", number(o, "incomplete")},
                           {"identical_sets", number(o, "sets")},
                           {"overlaps", number(o, "overlaps")},
                           {"redundant_pairs", number(o, "redundant")},
                           {"reclaimable", number(o, "reclaimable")}};
    // Replaces any earlier overview; the view model sees it on its next overview query.
    m_fake.answers.insert(QStringLiteral("scan_overview"), compact(json));
}

// count defaults to the number of dirs passed, so a set can claim more copies than it lists.
// reclaimable defaults to bytes, which is 1000 when absent, and the digest is d followed by the
// index.
void FolderScreenFixture::useSets(const QVariantList& sets, int total) {
    QJsonArray rows;
    for (const QVariant& v : sets) {
        const QVariantMap s = v.toMap();
        const QVariantList dirs = s.value("dirs").toList();
        rows.append(QJsonObject{{"index", number(s, "index")},
                                {"digest", QStringLiteral("d%1").arg(number(s, "index"))},
                                {"count", number(s, "count", dirs.size())},
                                {"common_parent", s.value("commonParent", QStringLiteral("/")).toString()},
                                {"file_count", number(s, "fileCount", 3)},
                                {"bytes", number(s, "bytes", 1000)},
                                {"reclaimable", number(s, "reclaimable", number(s, "bytes", 1000))},
                                {"dirs", dirsJson(dirs)}});
    }
    // A typed filter keeps the sets with a copy whose path holds the text.
    m_fake.answerFns.insert(QStringLiteral("set_query"), [rows, total](const QByteArray& query) {
        // A missing filters or text yields an undefined value whose string is empty, so such a
        // query gets the unfiltered page.
        const QString text = QJsonDocument::fromJson(query)["filters"]["text"].toString();
        // Unfiltered pages keep the given total; filtered ones report only the rows kept.
        if (text.isEmpty()) return page(rows, total);
        QJsonArray kept;
        for (const QJsonValue& row : rows) {
            const QJsonArray dirs = row["dirs"].toArray();
            // Matching ignores case: the text portugal keeps the sample's sets 0 and 4, whose
            // copies have Portugal in their paths.
            if (std::any_of(dirs.begin(), dirs.end(), [&](const QJsonValue& d) {
                    return d["path"].toString().contains(text, Qt::CaseInsensitive);
                }))
                kept.append(row);
        }
        return page(kept, -1);
    });
}

// relation defaults to overlap. Unlike sets, the page is fixed bytes, so every overlap query gets
// the same rows whatever it asks.
void FolderScreenFixture::usePairs(const QVariantList& pairs, int total) {
    QJsonArray rows;
    for (const QVariant& v : pairs) {
        const QVariantMap p = v.toMap();
        rows.append(QJsonObject{{"relation", p.value("relation", QStringLiteral("overlap")).toString()},
                                {"a", sideJson(p.value("a").toMap())},
                                {"b", sideJson(p.value("b").toMap())}});
    }
    m_fake.answers.insert(QStringLiteral("overlap_query"), page(rows, total));
}

void FolderScreenFixture::useMembers(int index, const QVariantList& dirs) {
    // Earlier member lists stay: the answer is chosen by the set asked for.
    static const QString key = QStringLiteral("identical_set_detail");
    // Empty on the first call; each later call wraps the one before, so a lookup tries the newest
    // index first and falls back down the chain.
    auto previous = m_fake.answerFns.value(key);
    const QByteArray answer = QJsonDocument(dirsJson(dirs)).toJson(QJsonDocument::Compact);
    m_fake.answerFns.insert(key, [index, answer, previous](const QByteArray& text) {
        // The query text is the set index in decimal. Text that does not parse gives 0 from toInt
        // and so matches index 0; an index no call covers gets empty bytes.
        if (text.toInt() == index) return answer;
        return previous ? previous(text) : QByteArray();
    });
}

// Each entry of failed is a [path, reason] string list, kept as a nested array; needs_rescan is
// always false here.
void FolderScreenFixture::useReport(const QVariantMap& r) {
    QJsonArray failed;
    for (const QVariant& f : r.value("failed").toList()) failed.append(QJsonArray::fromStringList(f.toStringList()));
    m_fake.answers.insert(QStringLiteral("delete_folders"), compact({{"deleted", number(r, "deleted")},
                                                                     {"freed_bytes", number(r, "freed")},
                                                                     {"skipped_changed", number(r, "skipped")},
                                                                     {"failed_count", number(r, "failedCount")},
                                                                     {"failed", failed},
                                                                     {"cancelled", r.value("cancelled").toBool()},
                                                                     {"needs_rescan", false}}));
}

// The overview totals match the page totals below (1204 sets, 86 overlaps), so the lists show five
// sets and three pairs out of many more.
void FolderScreenFixture::useSample() {
    useOverview({{"sets", 1204},
                 {"overlaps", 86},
                 {"redundant", 41},
                 {"groups", 12480},
                 {"analyzed", 23817},
                 {"incomplete", 3},
                 {"reclaimable", 48600000000LL},
                 {"scanned", 312000000000LL}});
    // What a delete of every duplicate copy frees: the whole folders' copies
    // and the single files besides.
    m_fake.answers.insert(QStringLiteral("plan_preview"),
                          R"({"groups":12480,"files":30112,"bytes":61300000000,"locked":0,"untouched":0,)"
                          R"("from":{"facets":[],"total":0}})");
    const QString photos = QStringLiteral(
        "/home/alex/Pictures/Family Photo Library Exports/2019 Summer Holiday in Portugal");
    // A copy with only path, locked and skipped; newest takes dirJson's default.
    auto dir = [](const QString& path, bool locked = false, qint64 skipped = 0) {
        return QVariantMap{{"path", path}, {"locked", locked}, {"skipped", skipped}};
    };
    // Set 4 comes before set 3, so row order follows this list, not the index. Set 2 claims five
    // copies but lists two, the taxes set has a locked copy, and the backup copy of set 0 skipped
    // 1234 entries.
    useSets(
        {QVariantMap{{"index", 0},
                     {"count", 3},
                     {"commonParent", "/home/alex"},
                     {"fileCount", 2418},
                     {"bytes", 12400000000LL},
                     {"reclaimable", 24800000000LL},
                     {"dirs", QVariantList{dir(photos),
                                           dir("/home/alex/Backup/Old laptop/Pictures/2019 Summer Holiday in Portugal",
                                               false, 1234),
                                           dir("/home/alex/Desktop/2019 Summer Holiday in Portugal")}}},
         QVariantMap{{"index", 1},
                     {"count", 2},
                     {"commonParent", "/home/alex/Projects"},
                     {"fileCount", 1873},
                     {"bytes", 2300000000LL},
                     {"reclaimable", 2300000000LL},
                     {"dirs", QVariantList{dir("/home/alex/Projects/website/node_modules"),
                                           dir("/home/alex/Projects/website-old/node_modules")}}},
         QVariantMap{{"index", 2},
                     {"count", 5},
                     {"commonParent", "/media/alex/Archive Drive"},
                     {"fileCount", 312},
                     {"bytes", 640000000},
                     {"reclaimable", 2560000000LL},
                     {"dirs", QVariantList{dir("/media/alex/Archive Drive/Music/Albums"),
                                           dir("/media/alex/Archive Drive/Backups/Music/Albums")}}},
         QVariantMap{
             {"index", 4},
             {"count", 2},
             {"commonParent", "/home/alex"},
             {"fileCount", 46},
             {"bytes", 310000000},
             {"reclaimable", 310000000},
             {"dirs",
              QVariantList{dir("/home/alex/Edited Exports/Portugal"),
                           dir("/home/alex/Backup/Old laptop/Pictures/2019 Summer Holiday in Portugal/Edited")}}},
         QVariantMap{{"index", 3},
                     {"count", 2},
                     {"commonParent", "/home/alex/Documents"},
                     {"fileCount", 1},
                     {"bytes", 84000000},
                     {"reclaimable", 84000000},
                     {"dirs", QVariantList{dir("/home/alex/Documents/Taxes 2021", true),
                                           dir("/home/alex/Documents/Scans/Taxes 2021")}}}},
        1204);
    // Supplies all five copies of set 2, so opening it shows more than its page row listed.
    useMembers(2, {dir("/media/alex/Archive Drive/Music/Albums"), dir("/media/alex/Archive Drive/Backups/Music/Albums"),
                   dir("/media/alex/Archive Drive/Old Laptop/Music/Albums"),
                   dir("/media/alex/Archive Drive/Phone/Albums"), dir("/media/alex/Archive Drive/Shared/Albums")});
    // Only 8 of the 1088 files that exist only in B are named, so the detail shows a partial list.
    QStringList only;
    for (const char* name : {"Invoices/2023-11 Studio rent.pdf", "Invoices/2023-12 Studio rent.pdf", "Notes/ideas.md",
                             "Contracts/Signed/Client A master agreement.pdf", "Scans/receipt-0412.jpg",
                             "Scans/receipt-0413.jpg", "Scans/receipt-0414.jpg", "Scans/receipt-0415.jpg"})
        only << QStringLiteral("/home/alex/Work/Studio Paperwork/") + QString::fromLatin1(name);
    // Three relations: A inside B, a partial overlap whose B side is incomplete, and same content
    // with a locked B side.
    usePairs({QVariantMap{{"relation", "a_in_b"},
                          {"a", QVariantMap{{"path", "/home/alex/Downloads/Studio Paperwork"},
                                            {"files", 120},
                                            {"bytes", 340000000},
                                            {"shared", 120},
                                            {"sharedBytes", 340000000},
                                            {"copies", 2}}},
                          {"b", QVariantMap{{"path", "/home/alex/Work/Studio Paperwork"},
                                            {"files", 1208},
                                            {"bytes", 2100000000LL},
                                            {"shared", 120},
                                            {"sharedBytes", 340000000},
                                            {"onlyCount", 1088},
                                            {"only", only},
                                            {"skipped", 1}}}},
              QVariantMap{{"relation", "overlap"},
                          {"a", QVariantMap{{"path", "/home/alex/Music/Live Recordings"},
                                            {"files", 8},
                                            {"bytes", 90000000},
                                            {"shared", 1},
                                            {"sharedBytes", 9000000},
                                            {"onlyCount", 7}}},
                          {"b", QVariantMap{{"path", "/media/alex/Archive Drive/Live Recordings"},
                                            {"files", 4},
                                            {"bytes", 40000000},
                                            {"shared", 1},
                                            {"sharedBytes", 9000000},
                                            {"onlyCount", 3},
                                            {"complete", false}}}},
              QVariantMap{{"relation", "same_content"},
                          {"a", QVariantMap{{"path", "/home/alex/Camera Uploads"},
                                            {"files", 2200},
                                            {"bytes", 8800000000LL},
                                            {"shared", 2200},
                                            {"sharedBytes", 8800000000LL}}},
                          {"b", QVariantMap{{"path", "/home/alex/Pictures/Phone Import"},
                                            {"files", 2200},
                                            {"bytes", 8800000000LL},
                                            {"shared", 2200},
                                            {"sharedBytes", 8800000000LL},
                                            {"locked", true}}}}},
             86);
}

// Busy means results not yet open, findings or a page still loading, a directory overview whose
// findings have not loaded once (generation 0), or an open set whose copies are not yet cached.
bool FolderScreenFixture::settle() {
    QElapsedTimer clock;
    clock.start();
    auto busy = [this] {
        FolderFindingsModel* f = findings();
        if (!m_vm->hasResults() || f->loading() || m_vm->pages()->loadingPage()) return true;
        if (m_vm->overview()->hasDirectories && f->generation() == 0) return true;
        const auto open = f->sets()->openRow();
        return open && !f->sets()->membersCache().contains(open->index);
    };
    // Reloads start on a timer and answer from another thread: the models
    // count as settled once they stayed idle for a while.
    QTimer tick;
    // Wakes WaitForMoreEvents every 10 ms, so the clocks are checked even when no other event
    // arrives.
    tick.start(10);
    QElapsedTimer idle;
    idle.start();
    while (clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Any busy moment restarts the 150 ms quiet window: busy until 400 ms and idle afterwards
        // ends the loop near 550 ms.
        if (busy()) idle.restart();
        else if (idle.elapsed() >= 150) break;
    }
    // Checked again because the loop may stop at the 5 s limit while still busy.
    return !busy();
}

// Goes through the same toggling a tap uses: it returns the next selection and an optional
// refusal. On refusal the selection is left unchanged and the text is returned.
QString FolderScreenFixture::tickCopy(int row, const QString& path) {
    FolderFindingsModel* f = findings();
    // Rows are those of the loaded page, so an index past them is refused before any lookup.
    if (row < 0 || row >= f->sets()->rows().size()) return QStringLiteral("no such set");
    const auto [next, refusal] = f->ticked()->selection().toggling(
        f->ticked()->selectionItem(path, f->sets()->rows().at(row)));
    if (refusal) return *refusal;
    f->ticked()->setSelection(next);
    return QString();
}

// Only the open pair can be ticked; with none open nothing changes and "no pair" is returned.
QString FolderScreenFixture::tickPairSide(bool isA) {
    FolderFindingsModel* f = findings();
    const auto pair = f->pairs()->openRow();
    if (!pair) return QStringLiteral("no pair");
    const auto [next, refusal] = f->ticked()->selection().toggling(overlapItem(*pair, isA));
    if (refusal) return *refusal;
    f->ticked()->setSelection(next);
    return QString();
}

// While held, the fake reports progress 0 of 0 until setDeleteProgress changes it.
void FolderScreenFixture::holdDelete() {
    m_deleteGate = m_fake.hold(QStringLiteral("delete_folders"));
    m_fake.progressRecord = {1, 0, 0};
}

// Blocks the calling thread until a delete reaches the gate, then counts it so releaseDelete and
// the destructor know how many to let go. It returns at once when holdDelete was never called.
void FolderScreenFixture::waitForDelete() {
    if (!m_deleteGate) return;
    m_deleteGate->entered.acquire();
    ++m_heldDeletes;
}

void FolderScreenFixture::setDeleteProgress(int done, int total) {
    m_fake.progressRecord = {1, std::uint64_t(done), std::uint64_t(total)};
}

// Does nothing unless a counted delete is held, so each release matches one waitForDelete;
// progress is cleared before the delete goes on.
void FolderScreenFixture::releaseDelete() {
    if (!m_deleteGate || m_heldDeletes <= 0) return;
    --m_heldDeletes;
    m_fake.progressRecord = {};
    m_deleteGate->release.release();
}

int FolderScreenFixture::deleteCalls() const { return int(m_fake.callNames().count(QStringLiteral("delete_folders"))); }

// The call text is a JSON array of objects with a path. Each delete call replaces the list, so
// only the last one's paths remain, and the list is empty when no delete was made.
QStringList FolderScreenFixture::deletedPaths() const {
    QStringList paths;
    for (const FakeResults::Call& c : m_fake.calls()) {
        if (c.name != QLatin1String("delete_folders")) continue;
        paths.clear();
        for (const QJsonValue& item : QJsonDocument::fromJson(c.text).array())
            paths << item.toObject().value(QStringLiteral("path")).toString();
    }
    return paths;
}

void FolderScreenFixture::installCompare() {
    // Stores both folders joined by a bar, for example "/x|/y", for comparedFolders to return.
    m_vm->setOnCompare([this](const QString& a, const QString& b) { m_compared = a + u'|' + b; });
}

// Minimum size 1, hidden files included and folder analysis on, so the small files of the
// temporary tree are scanned and its identical folders can be found.
FolderEndToEndFixture::FolderEndToEndFixture(QObject* parent) : QObject(parent) {
    m_vm = std::make_unique<DuplicateScanViewModel>(std::make_shared<ScanResults>(), realEngine(), std::uint64_t(0));
    m_vm->setup()->setFolders({m_tree.root()});
    m_vm->setup()->setMinSize(1);
    m_vm->setup()->setIncludeHidden(true);
    m_vm->setup()->setThreads(2);
    m_vm->setup()->setAnalyzeDirs(true);
}

bool FolderEndToEndFixture::exists(const QString& relative) const { return QDir(m_tree.path(relative)).exists(); }

// Reads the Trash under XDG_DATA_HOME; if that variable is unset the path becomes /Trash/files.
QStringList FolderEndToEndFixture::trashed() const {
    const QString trash = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash/files");
    return QDir(trash).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
}

void FolderScreenFixture::registerTypes() {
    qmlRegisterType<FolderScreenFixture>("KelvaroFolderFixtures", 1, 0, "FolderScreenFixture");
    qmlRegisterType<FolderEndToEndFixture>("KelvaroFolderFixtures", 1, 0, "FolderEndToEndFixture");
}

}  // namespace kelvaro::app::test

namespace {
// Runs at core application startup, so QML tests can import KelvaroFolderFixtures without
// registering it by hand.
void registerFolderFixtures() { kelvaro::app::test::FolderScreenFixture::registerTypes(); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFolderFixtures)
