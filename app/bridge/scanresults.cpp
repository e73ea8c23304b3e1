#include "scanresults.h"

#include "jsonio.h"
#include "pathkey.h"
#include "trashcallback.h"
#include "userdefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace kelvaro::app {
namespace {

const char* const kScannerFailed = "The scanner failed.";

QString plainList(const QStringList& list) { return detail::dump(detail::jsonPaths(list)); }

// The user's protected folders ("protectedFolders"; absent is none).
QStringList protectedFolders() {
    return storedPathList(orvia::UserDefaults::standard().value(QStringLiteral("protectedFolders")));
}

}  // namespace

DeleteProgress DeleteState::progress() {
    kv_delete_progress record{};
    QMutexLocker locker(&m_lock);
    if (m_session) m_seam.deleteProgress(m_session, &record);
    return DeleteProgress::from(record);
}

void DeleteState::cancel() {
    QMutexLocker locker(&m_lock);
    if (m_session) m_seam.cancelDelete(m_session);
}

void DeleteState::setSession(kv_results* session) {
    QMutexLocker locker(&m_lock);
    m_session = session;
}

ScanResults::Failure::Failure(Kind kind, const QString& text) : m_kind(kind), m_text(text) {
    m_utf8 = message().toStdString();
}

QString ScanResults::Failure::message() const {
    return m_kind == Kind::noResults ? QStringLiteral("No scan results are open.") : m_text;
}

ScanResults::ScanResults(ResultsSeam& seam) : m_seam(seam), m_deleteState(std::make_shared<DeleteState>(seam)) {
    // One thread: the operations run one at a time, in the order queued.
    m_executor.setMaxThreadCount(1);
    // A delete re-hashes and calls the Trash callback on this thread.
    m_executor.setStackSize(16 * 1024 * 1024);
}

ScanResults::~ScanResults() {
    m_executor.waitForDone();
    closeNow();
}

template <class F>
auto ScanResults::enqueue(F&& body) {
    return QtConcurrent::run(&m_executor, std::forward<F>(body));
}

kv_results* ScanResults::requireSession() const {
    if (!m_session) throw Failure::noResults();
    return m_session;
}

// Copies the answer out of the handle's buffer at once; a NULL answer is
// the engine's failure.
QString ScanResults::answerOf(const char* answer) const {
    if (!answer) {
        const char* error = m_seam.lastError(m_session);
        throw Failure::core(error ? QString::fromUtf8(error) : QString::fromLatin1(kScannerFailed));
    }
    return takeAnswer(answer);
}

void ScanResults::closeNow() {
    // Out of reach of the poller before the handle goes.
    m_deleteState->setSession(nullptr);
    m_seam.closeResults(m_session);
    m_session = nullptr;
}

void ScanResults::openSessionNow(const QString& storePath, const std::optional<QString>& rootsJson) {
    closeNow();
    const QByteArray roots = rootsJson ? rootsJson->toUtf8() : QByteArray();
    kv_results* handle = storePath.isEmpty() ? nullptr
                                             : m_seam.openResults(QFile::encodeName(storePath).constData(),
                                                                  rootsJson ? roots.constData() : nullptr);
    if (!handle) throw Failure::core(QStringLiteral("Scan results could not be opened."));
    m_session = handle;
    m_deleteState->setSession(handle);
    applyProtectedNow(protectedFolders());
}

void ScanResults::applyProtectedNow(const QStringList& paths) {
    kv_results* r = requireSession();
    if (m_seam.setProtected(r, plainList(paths).toUtf8().constData()) != 0) {
        const char* error = m_seam.lastError(r);
        throw Failure::core(error ? QString::fromUtf8(error) : QStringLiteral("Protected folders could not be applied."));
    }
}

ScanOverview ScanResults::overviewNow() {
    return decodeAnswer<ScanOverview>(answerOf(m_seam.scanOverview(requireSession())));
}

DeleteReport ScanResults::deleteNow(const char* answer) {
    return DeleteReport::from(decodeAnswer<ReportOut>(answerOf(answer)));
}

QFuture<ScanOverview> ScanResults::open(const QString& storePath, const QStringList& roots) {
    return enqueue([this, storePath, roots] {
        openSessionNow(storePath, plainList(roots));
        return overviewNow();
    });
}

QFuture<std::optional<ScanOverview>> ScanResults::reopenIfPresent(const QString& storePath) {
    return enqueue([this, storePath]() -> std::optional<ScanOverview> {
        try {
            if (!m_session) {
                if (!QFileInfo::exists(storePath)) return std::nullopt;
                openSessionNow(storePath, std::nullopt);
            }
            return overviewNow();
        } catch (...) {
            return std::nullopt;
        }
    });
}

QFuture<void> ScanResults::openSession(const QString& storePath, const std::optional<QString>& rootsJson) {
    return enqueue([this, storePath, rootsJson] { openSessionNow(storePath, rootsJson); });
}

QFuture<void> ScanResults::close() {
    return enqueue([this] { closeNow(); });
}

QFuture<ScanOverview> ScanResults::overview() {
    return enqueue([this] { return overviewNow(); });
}

QFuture<Page<GroupRow>> ScanResults::groupPage(std::int64_t offset, std::int64_t limit, GroupSort sort,
                                               const GroupFilters& filters, const std::optional<GroupFilters>& bulk,
                                               const KeepSpec& keep) {
    const GroupPageQuery query{offset, limit, sort, filters, bulk, keep};
    return enqueue([this, query] {
        const QByteArray text = encodeQuery(query).toUtf8();
        const GroupPageOut out = decodeAnswer<GroupPageOut>(answerOf(m_seam.groupRows(requireSession(), text.constData())));
        Page<GroupRow> page;
        page.rows.reserve(out.rows.size());
        for (const GroupPageRow& row : out.rows) page.rows.append(GroupRow::from(row));
        page.total = out.total;
        page.offset = out.offset;
        return page;
    });
}

QFuture<BulkPlan> ScanResults::bulkPlan(const BulkSelection& selection, const std::optional<QString>& under,
                                        std::int64_t limit) {
    const PlanQuery query = PlanQuery::from(selection, under, limit);
    return enqueue([this, query] {
        const QByteArray text = encodeQuery(query).toUtf8();
        return decodeAnswer<BulkPlan>(answerOf(m_seam.planPreview(requireSession(), text.constData())));
    });
}

QFuture<FacetPage> ScanResults::facets(FacetBy by, const GroupFilters& filters, std::int64_t limit) {
    FacetQuery query;
    query.by = by;
    query.filters = filters;
    query.limit = limit;
    return enqueue([this, query] {
        const QByteArray text = encodeQuery(query).toUtf8();
        return decodeAnswer<FacetPage>(answerOf(m_seam.facetQuery(requireSession(), text.constData())));
    });
}

QFuture<RemovedStatus> ScanResults::removedStatus() {
    return enqueue([this] { return decodeAnswer<RemovedStatus>(answerOf(m_seam.removedStatus(requireSession()))); });
}

QFuture<void> ScanResults::applyProtectedFolders(const QStringList& paths) {
    return enqueue([this, paths] { applyProtectedNow(paths); });
}

QFuture<QString> ScanResults::identicalSets(const FolderQuery& query) {
    return enqueue([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.setQuery(requireSession(), text.constData()));
    });
}

QFuture<QString> ScanResults::identicalSetDetail(std::int64_t index) {
    return enqueue([this, index] {
        kv_results* r = requireSession();
        // A negative index names no set; the engine answers "past the end".
        return answerOf(m_seam.identicalSetDetail(r, index < 0 ? UINT64_MAX : static_cast<std::uint64_t>(index)));
    });
}

QFuture<QString> ScanResults::overlaps(const FolderQuery& query) {
    return enqueue([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.overlapQuery(requireSession(), text.constData()));
    });
}

QFuture<DeleteReport> ScanResults::deleteFolders(const QList<FolderDeleteItem>& folders, bool toTrash,
                                                 trash_callback callback, void* context) {
    const trash_callback chosen = toTrash ? (callback ? callback : recycleForEngine) : nullptr;
    return enqueue([this, folders, toTrash, chosen, context] {
        requireSession();
        const QByteArray text = encodeQuery(folders).toUtf8();
        return deleteNow(m_seam.deleteFolders(requireSession(), text.constData(), toTrash ? 1 : 0, chosen, context));
    });
}

QFuture<DeleteReport> ScanResults::deleteFiles(const std::optional<BulkSelection>& rule, const QStringList& extra,
                                               bool toTrash) {
    const Selection selection{rule, extra};
    return enqueue([this, selection, toTrash] {
        requireSession();
        const QByteArray text = encodeQuery(selection).toUtf8();
        return deleteNow(m_seam.deleteSelection(requireSession(), text.constData(), toTrash ? 1 : 0,
                                                toTrash ? recycleForEngine : nullptr, nullptr));
    });
}

QFuture<void> ScanResults::exportTo(const QString& path, ExportFormat format) {
    return enqueue([this, path, format] {
        kv_results* r = requireSession();
        const QByteArray name = exportFormatName(format).toUtf8();
        if (path.isEmpty() || m_seam.exportResults(r, name.constData(), QFile::encodeName(path).constData()) != 0) {
            const char* error = path.isEmpty() ? nullptr : m_seam.lastError(r);
            throw Failure::core(error ? QString::fromUtf8(error) : QStringLiteral("Could not export the results."));
        }
    });
}

}  // namespace kelvaro::app
