/*
 * Runs each duplicate-results operation as one job on the results session, which queues the jobs
 * in order. Each job takes the session's open handle, encodes its query as UTF-8 JSON text and
 * calls the matching seam function. It then turns the engine's answer into a typed value or passes
 * it on as text. Opening and reopening end with a fresh overview. Deletes go through the session's
 * runDelete, and export turns a refusal into a core Failure that carries the engine's last error.
 */
#include "scanresults.h"

#include "jsonio.h"
#include "trashcallback.h"

#include <QFile>

namespace kelvaro::app {
namespace {

// Turns the roots into a JSON array of paths and dumps it as text, the optional roots text that
// the session's open takes.
QString plainList(const QStringList& list) { return detail::dump(detail::jsonPaths(list)); }

}  // namespace

ScanResults::ScanResults(ResultsSeam& seam) : m_seam(seam), m_session(ResultsSession::Kind::duplicates, seam) {}

ScanOverview ScanResults::overviewNow() {
    // Only open, reopenIfPresent and overview call this, each from inside a queued job, so it
    // reads whichever handle is open at that point in the queue.
    return decodeAnswer<ScanOverview>(answerOf(m_seam.scanOverview(requireSession())));
}

QFuture<ScanOverview> ScanResults::open(const QString& storePath, const QStringList& roots) {
    return m_session.run([this, storePath, roots] {
        // Opening and the overview share one job, so no other queued operation can run between
        // them.
        m_session.open(storePath, plainList(roots));
        return overviewNow();
    });
}

QFuture<std::optional<ScanOverview>> ScanResults::reopenIfPresent(const QString& storePath) {
    // reopen is handed the overview step as a callable and decides itself whether to run it, so
    // the future can carry no overview at all.
    return m_session.run(
        [this, storePath] { return m_session.reopen<ScanOverview>(storePath, [this] { return overviewNow(); }); });
}

QFuture<void> ScanResults::openSession(const QString& storePath, const std::optional<QString>& rootsJson) {
    return m_session.run([this, storePath, rootsJson] { m_session.open(storePath, rootsJson); });
}

QFuture<void> ScanResults::close() {
    return m_session.run([this] { m_session.close(); });
}

QFuture<ScanOverview> ScanResults::overview() {
    return m_session.run([this] { return overviewNow(); });
}

QFuture<Page<GroupRow>> ScanResults::groupPage(std::int64_t offset, std::int64_t limit, GroupSort sort,
                                               const GroupFilters& filters, const std::optional<GroupFilters>& bulk,
                                               const KeepSpec& keep) {
    // The arguments are copied into a query value so the job owns them after the caller's
    // references are gone.
    const GroupPageQuery query{offset, limit, sort, filters, bulk, keep};
    return m_session.run([this, query] {
        // The encoded text lives in a local QByteArray so its constData pointer stays valid for
        // the whole seam call.
        const QByteArray text = encodeQuery(query).toUtf8();
        const GroupPageOut out = decodeAnswer<GroupPageOut>(
            answerOf(m_seam.groupRows(requireSession(), text.constData())));
        Page<GroupRow> page;
        // Each engine row is converted with GroupRow::from; total and offset are copied as the
        // engine gave them.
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
    return m_session.run([this, query] {
        const QByteArray text = encodeQuery(query).toUtf8();
        return decodeAnswer<BulkPlan>(answerOf(m_seam.planPreview(requireSession(), text.constData())));
    });
}

QFuture<FacetPage> ScanResults::facets(FacetBy by, const GroupFilters& filters, std::int64_t limit) {
    FacetQuery query;
    query.by = by;
    query.filters = filters;
    query.limit = limit;
    return m_session.run([this, query] {
        const QByteArray text = encodeQuery(query).toUtf8();
        return decodeAnswer<FacetPage>(answerOf(m_seam.facetQuery(requireSession(), text.constData())));
    });
}

QFuture<ScanSkipped> ScanResults::skipped(const ScanSkippedQuery& query) {
    // The query is encoded when the job is queued, so only the encoded text is kept in the job.
    return m_session.run([this, text = encodeQuery(query).toUtf8()] {
        return decodeAnswer<ScanSkipped>(answerOf(m_seam.scanSkipped(requireSession(), text.constData())));
    });
}

QFuture<RemovedStatus> ScanResults::removedStatus() {
    return m_session.run(
        [this] { return decodeAnswer<RemovedStatus>(answerOf(m_seam.removedStatus(requireSession()))); });
}

QFuture<void> ScanResults::applyProtectedFolders(const QStringList& paths) {
    return m_session.run([this, paths] { m_session.applyProtected(paths); });
}

QFuture<QString> ScanResults::identicalSets(const FolderQuery& query) {
    return m_session.run([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.setQuery(requireSession(), text.constData()));
    });
}

QFuture<QString> ScanResults::identicalSetDetail(std::int64_t index) {
    return m_session.run([this, index] {
        kv_results* r = requireSession();
        // A negative index names no set; the engine answers "past the end".
        return answerOf(m_seam.identicalSetDetail(r, index < 0 ? UINT64_MAX : static_cast<std::uint64_t>(index)));
    });
}

QFuture<QString> ScanResults::overlaps(const FolderQuery& query) {
    return m_session.run([this, text = encodeQuery(query).toUtf8()] {
        return answerOf(m_seam.overlapQuery(requireSession(), text.constData()));
    });
}

QFuture<DeleteReport> ScanResults::deleteFolders(const QList<FolderDeleteItem>& folders, bool toTrash,
                                                 trash_callback callback, void* context) {
    // Permanent deletes pass no callback; trash deletes use the caller's callback, else
    // recycleForEngine. For example, toTrash true with a null callback gives recycleForEngine, and
    // toTrash false gives nullptr even when a callback was passed.
    const trash_callback chosen = toTrash ? (callback ? callback : recycleForEngine) : nullptr;
    return m_session.run([this, folders, toTrash, chosen, context] {
        const QByteArray text = encodeQuery(folders).toUtf8();
        // The seam call uses the handle that runDelete provides rather than requireSession.
        return m_session.runDelete(
            [&](kv_results* r) { return m_seam.deleteFolders(r, text.constData(), toTrash ? 1 : 0, chosen, context); });
    });
}

QFuture<DeleteReport> ScanResults::deleteFiles(const std::optional<BulkSelection>& rule, const QStringList& extra,
                                               bool toTrash) {
    // The optional rule and the extra paths travel together as one selection.
    const Selection selection{rule, extra};
    return m_session.run([this, selection, toTrash] {
        const QByteArray text = encodeQuery(selection).toUtf8();
        return m_session.runDelete([&](kv_results* r) {
            // Unlike deleteFolders, this always uses recycleForEngine and passes no context.
            return m_seam.deleteSelection(r, text.constData(), toTrash ? 1 : 0, toTrash ? recycleForEngine : nullptr,
                                          nullptr);
        });
    });
}

QFuture<void> ScanResults::exportTo(const QString& path, ExportFormat format) {
    return m_session.run([this, path, format] {
        kv_results* r = requireSession();
        const QByteArray name = exportFormatName(format).toUtf8();
        // An empty path counts as a failure without calling the engine; otherwise any nonzero
        // return from the export is a failure.
        if (path.isEmpty() || m_seam.exportResults(r, name.constData(), QFile::encodeName(path).constData()) != 0) {
            // The engine's last error is read only when the engine was called; when there is none,
            // the generic message is used.
            const char* error = path.isEmpty() ? nullptr : m_seam.lastError(r);
            throw Failure::core(error ? QString::fromUtf8(error) : QStringLiteral("Could not export the results."));
        }
    });
}

}  // namespace kelvaro::app
