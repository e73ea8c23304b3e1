/*
 * Backs the Trash sheet of the disk-space screen. It decides which items are never trashed, holds
 * the open request, and runs the move on a DeleteRun that polls every 200 ms with the shared
 * delete state. A request is either a confirmed list or a flag to read the cleanup tray live;
 * either way items() fills the SpaceNodeList that the headline, explanation and Stop rule read.
 * Request and tray changes refresh that list and raise sheetChanged, and the run's signals are
 * forwarded under the job's own names.
 */
#include "trashjob.h"

#include "diskspacetexts.h"
#include "homefolder.h"

#include <algorithm>

namespace kelvaro::app {

// The checks run in order, so a node that is both a root and protected gets the scanned-folder
// refusal.
std::optional<QString> TrashJob::refusal(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::all) return QStringLiteral("The whole scan cannot be moved to the Trash.");
    if (node.root)
        return QStringLiteral("A scanned folder is never moved to the Trash as a whole. Select what is inside it.");
    if (node.isProtected) return QStringLiteral("This is a protected location and cannot be moved to the Trash.");
    return std::nullopt;
}

namespace {

// The screen words its sheet itself from the run's readings, the last kept
// after the run, and a failure is the results' text as it is.
DeletePage trashPage() {
    DeletePage page;
    page.pollMs = 200;
    page.startsAtZero = false;
    return page;
}

}  // namespace

TrashJob::TrashJob(const CleanupTray& tray, std::shared_ptr<DeleteState> state, QObject* parent)
    : QObject(parent),
      m_tray(tray),
      m_run(new DeleteRun(trashPage(), std::move(state), this)),
      m_items(new SpaceNodeList(this)) {
    // These forwards let QML watch the job alone; the sheet properties then hang off the forwarded
    // running and progress signals below.
    connect(m_run, &DeleteRun::runningChanged, this, &TrashJob::runningChanged);
    connect(m_run, &DeleteRun::progressChanged, this, &TrashJob::progressChanged);
    connect(m_run, &DeleteRun::reportChanged, this, &TrashJob::reportChanged);
    // The sheet's list and texts follow the job, the tray (a tray job reads
    // it live), the run and its progress.
    const auto refreshSheet = [this] {
        // The list is rebuilt before sheetChanged, because headline() and explanation() read
        // m_items rather than the request.
        m_items->setNodes(items());
        emit sheetChanged();
    };
    connect(this, &TrashJob::requestChanged, this, refreshSheet);
    // Tray edits refresh the sheet even for a confirmed-list job; items() then returns the same
    // list again.
    connect(&tray, &CleanupTray::changed, this, refreshSheet);
    connect(this, &TrashJob::runningChanged, this, &TrashJob::sheetChanged);
    connect(this, &TrashJob::progressChanged, this, &TrashJob::sheetChanged);
}

void TrashJob::setRequest(const std::optional<Request>& request) {
    // This emits even when the new request equals the old one, so setting it again still rebuilds
    // the list.
    m_request = request;
    emit requestChanged();
}

QList<SpaceNode> TrashJob::items() const {
    if (!m_request) return {};
    // A confirmed list is returned in the order it was given; only tray items are sorted.
    if (!m_request->fromTray) return m_request->items;
    QList<SpaceNode> items = m_tray.tray().items;
    // Largest first, with equal sizes ordered by path. For example, items of 5 MB at /b, 5 MB at
    // /a and 9 MB come out as 9 MB, /a, /b.
    std::stable_sort(items.begin(), items.end(), [](const SpaceNode& a, const SpaceNode& b) {
        if (a.bytes != b.bytes) return a.bytes > b.bytes;
        return a.path < b.path;
    });
    return items;
}

QString TrashJob::headline() const { return spacetext::trashHeadline(m_items->rowCount()); }

QString TrashJob::explanation() const {
    std::uint64_t bytes = 0;
    bool links = false;
    // The explanation's byte sum and hard-link flag come from the rows shown, so they follow the
    // tray live.
    for (const SpaceNode& n : m_items->nodes()) {
        bytes += n.bytes;
        links |= n.hardLinked;
    }
    return spacetext::trashExplanation(bytes, links);
}

double TrashJob::progressValue() const {
    const std::optional<DeleteProgress> p = progress();
    if (!p) return 0;
    // The total is raised to at least 1, so a total of 0 gives 0 rather than a division by zero; 3
    // done of 12 gives 0.25.
    return static_cast<double>(p->done) / static_cast<double>(std::max<std::uint64_t>(p->total, 1));
}

QString TrashJob::progressText() const {
    const std::optional<DeleteProgress> p = progress();
    return p ? spacetext::trashProgress(p->done, p->total) : QString();
}

namespace {

QList<QPair<QString, QString>> reportRows(const std::optional<DeleteReport>& report) {
    QList<QPair<QString, QString>> rows;
    if (!report) return rows;
    // The lines are worded against the user's home folder, so paths under it can be shown relative
    // to it.
    const spacetext::ReportLines l = spacetext::reportLines(*report, userHomeFolder());
    // The headline always comes first. Empty lines are skipped, and the rest keep this order: stop
    // and skip warnings, each failure, the overflow of failures, the rescan line, then the freed
    // note.
    rows.append({l.headline, QStringLiteral("headline")});
    if (!l.stopped.isEmpty()) rows.append({l.stopped, QStringLiteral("warning")});
    if (!l.skipped.isEmpty()) rows.append({l.skipped, QStringLiteral("warning")});
    for (const QString& f : l.failures) rows.append({f, QStringLiteral("failure")});
    if (!l.moreFailures.isEmpty()) rows.append({l.moreFailures, QStringLiteral("error")});
    if (!l.rescan.isEmpty()) rows.append({l.rescan, QStringLiteral("error")});
    if (!l.freed.isEmpty()) rows.append({l.freed, QStringLiteral("note")});
    return rows;
}

}  // namespace

QStringList TrashJob::reportLineTexts() const {
    QStringList out;
    // The texts and roles are built from the same rows, so the two lists always have equal length
    // and matching indices.
    for (const auto& row : reportRows(report())) out << row.first;
    return out;
}

QStringList TrashJob::reportLineRoles() const {
    QStringList out;
    for (const auto& row : reportRows(report())) out << row.second;
    return out;
}

}  // namespace kelvaro::app
