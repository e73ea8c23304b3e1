// DuplicateScanViewModel: keep rules, the selection with its bulk plan, and
// protect, delete and export.
#include "duplicatescanviewmodel.h"

#include "duplicatetexts.h"
#include "exportservice.h"
#include "homefolder.h"
#include "pathdisplay.h"
#include "pathkey.h"
#include "userdefaults.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

// The copy a group's row is named after: the kept one, else the first.
QString shownFile(const GroupRow& row) {
    // Empty for a group with no files and no kept copy.
    return row.keeper ? *row.keeper : row.files.isEmpty() ? QString() : row.files.first().path;
}

}  // namespace

// Keep rules --------------------------------------------------------------------

KeepSpec DuplicateScanViewModel::keepSpec() const {
    // Starts from the user's keep preferences and adds this model's pins and delete-only folders.
    KeepSpec spec = keepPreferencesSpec();
    for (auto it = m_pins.cbegin(); it != m_pins.cend(); ++it) spec.pins.append({it.key(), it.value()});
    // QMap keeps its keys in order: the pins go out sorted by hash.
    spec.deleteOnlyUnder = m_deleteOnly;
    return spec;
}

// A pinned copy stays, so it can no longer be a hand pick: it leaves the picks and their group
// index; a null path removes the group's pin instead.
void DuplicateScanViewModel::setPin(const std::optional<QString>& path, const GroupRow& row) {
    if (path) {
        m_pins.insert(row.hash, *path);
        m_handPicked.remove(*path);
        m_pickGroups.remove(*path);
    } else {
        m_pins.remove(row.hash);
    }
    selectionTouched();
    emit keepSpecChanged();
}

void DuplicateScanViewModel::restoreSaved() {
    // restoreEnded fires however restore() ended, including when it did nothing.
    whenDone(restore(), this, [this](Outcome<void>) { emit restoreEnded(); });
}

// -1 with no rows; else the row whose hash is open; else 0. Example: rows a, b, c with b open give
// 1; with an open hash not on this page, or none, give 0.
int DuplicateScanViewModel::openRowIndex() const {
    if (m_rows.isEmpty()) return -1;
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_openHash && m_rows.at(i).hash == *m_openHash) return int(i);
    return 0;
}

// Each file's tick comes from isSelected, the same rule the rows use, and the group's pin is
// passed when it has one.
QVariantMap DuplicateScanViewModel::openRowForQml() const {
    const int index = openRowIndex();
    if (index < 0) return {};
    const GroupRow& row = m_rows.at(index);
    QList<bool> ticked;
    for (qsizetype i = 0; i < row.files.size(); ++i) ticked << isSelected(row.files.at(i), int(i), row);
    const auto pin = m_pins.constFind(row.hash);
    return duptexts::groupDetail(row, ticked, pin == m_pins.constEnd() ? std::nullopt : std::optional(*pin),
                                 userHomeFolder());
}

QVariantMap DuplicateScanViewModel::pinMap() const {
    QVariantMap map;
    // Keys are group hashes, values the pinned paths.
    for (auto it = m_pins.cbegin(); it != m_pins.cend(); ++it) map.insert(it.key(), it.value());
    return map;
}

void DuplicateScanViewModel::clearPins() {
    // No signal when there was no pin to clear.
    if (m_pins.isEmpty()) return;
    m_pins.clear();
    emit keepSpecChanged();
}

void DuplicateScanViewModel::unpin(const QString& hash) {
    // The signal fires only when a pin for that hash existed.
    if (m_pins.remove(hash) > 0) emit keepSpecChanged();
}

void DuplicateScanViewModel::setDeleteOnly(const QStringList& folders) {
    if (folders == m_deleteOnly) return;
    m_deleteOnly = folders;
    emit keepSpecChanged();
}

// Compares the current keep spec with the one last followed: any change besides the pins forgets
// every kept copy, while a change to the pins alone touches only the groups whose pin changed.
void DuplicateScanViewModel::followKeepSpec() {
    const KeepSpec now = keepSpec();
    KeepSpec rules = now;
    KeepSpec seenRules = m_keepSeen;
    rules.pins.clear();
    seenRules.pins.clear();
    if (rules != seenRules) {
        forgetKeptCopies();
    } else if (now.pins != m_keepSeen.pins) {
        // before maps each old pin's hash to its path, and hashes gathers the groups pinned before
        // or now.
        QMap<QString, QString> before;
        for (const KeepPin& p : m_keepSeen.pins) before.insert(p.hash, p.path);
        QSet<QString> hashes(before.keyBegin(), before.keyEnd());
        for (const KeepPin& p : now.pins) hashes.insert(p.hash);
        for (const QString& hash : hashes) {
            const auto pinned = m_pins.constFind(hash);
            const auto was = before.constFind(hash);
            // A group whose pin is the same as before needs nothing.
            if (pinned != m_pins.constEnd() && was != before.constEnd() && *pinned == *was) continue;
            // A new pin names the group's kept copy; without one, the rules
            // choose again and the group waits for its next page.
            const auto kept = m_keptCopies.find(hash);
            // Example: old pins {h1: a}, new {h1: b, h2: c}: a known h1 now keeps b, a known h2
            // keeps c, and a group unpinned is dropped until its next page.
            if (pinned == m_pins.constEnd()) m_keptCopies.remove(hash);
            else if (kept != m_keptCopies.end()) kept->keeper = *pinned;
        }
        // Moving the generation on makes pages asked for under the old pins arrive without being
        // noted.
        ++m_keepGeneration;
    }
    m_keepSeen = now;
    selectionTouched();
}

void DuplicateScanViewModel::forgetKeptCopies() {
    m_keptCopies.clear();
    ++m_keepGeneration;
}

// Records each row's kept copy and locked paths by group hash; hand picks that turn out kept or
// locked are dropped, and the rest are tied to their group.
void DuplicateScanViewModel::noteKeptCopies(const QList<GroupRow>& rows) {
    bool touched = false;
    for (const GroupRow& row : rows) {
        KeptCopies kept{row.keeper, {}};
        // Bounded by both lists, so a shorter locked list counts the files past its end as
        // unlocked.
        for (qsizetype i = 0; i < row.files.size() && i < row.locked.size(); ++i)
            if (row.locked.at(i)) kept.locked.insert(row.files.at(i).path);
        for (const FileRow& f : row.files) {
            if (!m_handPicked.contains(f.path)) continue;
            touched = true;
            if (kept.keeper == f.path || kept.locked.contains(f.path)) {
                m_handPicked.remove(f.path);
                m_pickGroups.remove(f.path);
            } else {
                m_pickGroups.insert(f.path, row.hash);
            }
        }
        m_keptCopies.insert(row.hash, kept);
    }
    if (touched) selectionTouched();
}

// A pick counts as going only when its group's kept copies are known and it is neither the kept
// copy nor locked; a pick whose group has not arrived yet counts as staying.
bool DuplicateScanViewModel::pickGoes(const QString& path) const {
    if (!m_handPicked.contains(path)) return false;
    const auto kept = m_keptCopies.constFind(m_pickGroups.value(path));
    return kept != m_keptCopies.constEnd() && kept->keeper != path && !kept->locked.contains(path);
}

// The engine's plan covers the bulk rule under the current keep spec with every hand pick
// excluded, since the picks are counted on their own.
std::optional<BulkSelection> DuplicateScanViewModel::ruleForEngine() const {
    if (!m_bulk) return std::nullopt;
    BulkSelection rule = *m_bulk;
    rule.keep = keepSpec();
    for (auto it = m_handPicked.cbegin(); it != m_handPicked.cend(); ++it) rule.excluded.insert(it.key());
    return rule;
}

// Only the picks pickGoes accepts, so counts and deletes leave out picks that turned out kept or
// locked.
QStringList DuplicateScanViewModel::goingPicks() const {
    QStringList out;
    for (auto it = m_handPicked.cbegin(); it != m_handPicked.cend(); ++it)
        if (pickGoes(it.key())) out << it.key();
    return out;
}

void DuplicateScanViewModel::removeDeleteOnly(const QString& folder) {
    QStringList rest = m_deleteOnly;
    // setDeleteOnly runs only when the folder was in the list.
    if (rest.removeAll(folder) > 0) setDeleteOnly(rest);
}

// Selection ---------------------------------------------------------------------

void DuplicateScanViewModel::selectionTouched() { emit selectionStateChanged(); }

void DuplicateScanViewModel::setBulk(const std::optional<BulkSelection>& bulk) {
    // Equal selections return early, so no signal fires.
    if (bulk == m_bulk) return;
    m_bulk = bulk;
    selectionTouched();
}

// Checked in order: a locked copy and the kept copy are never selected; a hand pick follows
// pickGoes; a bulk target is selected unless excluded.
bool DuplicateScanViewModel::isSelected(const FileRow& file, int index, const GroupRow& row) const {
    if (index >= 0 && index < row.locked.size() && row.locked.at(index)) return false;
    if (row.keeper && file.path == *row.keeper) return false;
    if (m_handPicked.contains(file.path)) return pickGoes(file.path);
    if (m_bulk && row.bulk && index >= 0 && index < row.targets.size() && row.targets.at(index))
        return !m_bulk->excluded.contains(file.path);
    return false;
}

// Counts selected files among the delete indices only. Example: three delete indices with two
// selected give some; three give all; none give none.
RowState DuplicateScanViewModel::rowState(const GroupRow& row) const {
    const QList<int> indices = row.deleteIndices();
    int chosen = 0;
    for (int i : indices)
        if (isSelected(row.files.value(i), i, row)) ++chosen;
    if (chosen == 0) return RowState::none;
    return chosen == indices.size() ? RowState::all : RowState::some;
}

// On a bulk target the tick edits the rule's exclusions and drops any hand pick of that path;
// elsewhere a tick adds a hand pick recorded with the row's size in bytes.
void DuplicateScanViewModel::setSelection(const QList<int>& indices, const GroupRow& row, bool ticked) {
    std::optional<BulkSelection> working = m_bulk;
    bool picksChanged = false;
    for (int i : indices) {
        if (i < 0 || i >= row.files.size()) continue;
        const QString& path = row.files.at(i).path;
        if (working && row.bulk && i < row.targets.size() && row.targets.at(i)) {
            if (ticked) working->excluded.remove(path);
            else working->excluded.insert(path);
            picksChanged |= m_handPicked.remove(path) > 0;
            m_pickGroups.remove(path);
        } else if (ticked) {
            // Kept and locked copies are skipped, so they never become picks.
            if (row.keeper == path || row.locked.value(i)) continue;  // never picked
            // A path already picked at the same size is no change.
            picksChanged |= !m_handPicked.contains(path) || m_handPicked.value(path) != row.size;
            m_handPicked.insert(path, row.size);
            m_pickGroups.insert(path, row.hash);
        } else {
            picksChanged |= m_handPicked.remove(path) > 0;
            m_pickGroups.remove(path);
        }
    }
    // Changed exclusions replace the rule and ask for its plan again; that also covers any picks
    // changed in the same call.
    if (m_bulk && working->excluded != m_bulk->excluded) {
        m_bulk = working;
        selectionTouched();
        refreshPlan();
        return;
    }
    // Nothing changed: no signal and no new plan.
    if (!picksChanged) return;
    selectionTouched();
    // The rule's plan leaves the picks out: it changes with them.
    if (m_bulk) refreshPlan();
}

// The facet is narrowed first, so currentFilters() already includes the folder when the bulk rule
// is built.
void DuplicateScanViewModel::selectDuplicates(const QString& folder) {
    setFacetUnder(folder);
    setDeleteOnly({folder});
    setBulk(BulkSelection{currentFilters(), {}, {}});
    selectionChanged();
    refreshPlan();
}

void DuplicateScanViewModel::selectAllDuplicates() {
    setBulk(BulkSelection{currentFilters(), {}, {}});
    selectionChanged();
    refreshPlan();
}

void DuplicateScanViewModel::selectAllShown() {
    // With a folder facet the selection is limited to it; otherwise every duplicate under the
    // current filters.
    if (m_facetUnder) selectDuplicates(*m_facetUnder);
    else selectAllDuplicates();
}

// A bulk selection needs its plan before it can be confirmed; hand picks alone need none.
bool DuplicateScanViewModel::canConfirmDelete() const {
    return !m_planLoading && selectedCount() >= 1 && (!m_bulk || m_plan);
}

QVariantList DuplicateScanViewModel::reviewLines() const {
    // A bulk selection's lines wait for its plan.
    const bool planShown = m_bulk && m_plan;
    // Without a plan the counts from it are passed as 0.
    return duptexts::reviewLines(planShown, planShown ? m_plan->groups : 0, planShown ? m_plan->locked : 0,
                                 planShown ? m_plan->untouched : 0, handPickedCount());
}

void DuplicateScanViewModel::clearSelection() {
    // selectionChanged fires only when a bulk rule was dropped, since only that changes the
    // targets the pages show.
    const bool hadBulk = m_bulk.has_value();
    m_bulk.reset();
    setDeleteOnly({});
    m_plan.reset();
    m_handPicked.clear();
    m_pickGroups.clear();
    selectionTouched();
    if (hadBulk) selectionChanged();
}

void DuplicateScanViewModel::bumpPlanGeneration() {
    ++m_planGeneration;
    emit planGenerationChanged();
}

void DuplicateScanViewModel::setPlanLoading(bool on) {
    if (on == m_planLoading) return;
    m_planLoading = on;
    emit planLoadingChanged();
}

void DuplicateScanViewModel::setPlan(const std::optional<BulkPlan>& plan) {
    m_plan = plan;
    selectionTouched();
}

// Each call moves the generation on, so an answer that arrives after a newer call is dropped.
void DuplicateScanViewModel::refreshPlan() {
    bumpPlanGeneration();
    const int generation = m_planGeneration;
    if (!m_bulk) {
        if (m_plan) setPlan(std::nullopt);
        setPlanLoading(false);
        return;
    }
    // m_bulk is set here, so ruleForEngine() returns a value.
    const BulkSelection request = *ruleForEngine();
    setPlanLoading(true);
    // At most kPlanLimit entries are asked for; the loading flag stays on until the newest answer
    // lands.
    whenDone(m_results->bulkPlan(request, std::nullopt, kPlanLimit), this,
             [this, generation](Outcome<BulkPlan> answer) {
                 if (generation != m_planGeneration) return;
                 setPlan(answer.value);
                 setPlanLoading(false);
             });
}

void DuplicateScanViewModel::setReclaim(std::optional<std::uint64_t> bytes) {
    if (bytes == m_reclaim) return;
    m_reclaim = bytes;
    emit reclaimChanged();
}

// Each call moves the reclaim generation on; a stale or failed answer leaves the reclaim as it
// was.
void DuplicateScanViewModel::refreshReclaim() {
    const int generation = ++m_reclaimGeneration;
    if (!m_overview) {
        setReclaim(std::nullopt);
        return;
    }
    // The plan of deleting every group's targets: the same keep rules and
    // protected copies that decide what each row shows to reclaim.
    BulkSelection everything;
    // A selection with no filters and only the keep spec plans every group's targets; one entry is
    // enough, as only the byte total is read.
    everything.keep = keepSpec();
    whenDone(m_results->bulkPlan(everything, std::nullopt, 1), this, [this, generation](Outcome<BulkPlan> answer) {
        if (generation != m_reclaimGeneration || !answer.ok()) return;
        setReclaim(answer.value->bytes);
    });
}

// Example: 2 going picks and a plan of 10 files give 12; a bulk rule whose plan has not arrived
// adds 0.
std::int64_t DuplicateScanViewModel::selectedCount() const {
    std::int64_t count = goingPicks().size();
    if (m_bulk && m_plan) count += std::int64_t(m_plan->files);
    return count;
}

std::uint64_t DuplicateScanViewModel::selectedBytes() const {
    std::uint64_t bytes = 0;
    // A pick's bytes are the row size recorded when it was ticked.
    for (const QString& path : goingPicks()) bytes += m_handPicked.value(path);
    if (m_bulk && m_plan) bytes += m_plan->bytes;
    return bytes;
}

// Counts go out as doubles for QML; the base is a null QVariant when the plan has none.
QVariantMap DuplicateScanViewModel::planForQml() const {
    if (!m_plan) return {};
    QVariantList from;
    for (const Facet& f : m_plan->from.facets)
        from << QVariantMap{{QStringLiteral("key"), f.key},
                            {QStringLiteral("count"), double(f.count)},
                            {QStringLiteral("bytes"), double(f.bytes)}};
    return {{QStringLiteral("groups"), double(m_plan->groups)},
            {QStringLiteral("files"), double(m_plan->files)},
            {QStringLiteral("bytes"), double(m_plan->bytes)},
            {QStringLiteral("locked"), double(m_plan->locked)},
            {QStringLiteral("untouched"), double(m_plan->untouched)},
            {QStringLiteral("from"), from},
            {QStringLiteral("fromTotal"), double(m_plan->from.total)},
            {QStringLiteral("fromBase"), m_plan->from.base ? QVariant(*m_plan->from.base) : QVariant()}};
}

void DuplicateScanViewModel::setSelectionAt(int row, const QList<int>& indices, bool ticked) {
    // Rows outside the page are ignored.
    if (row >= 0 && row < m_rows.size()) setSelection(indices, m_rows.at(row), ticked);
}

void DuplicateScanViewModel::toggleRowAt(int row) {
    if (row < 0 || row >= m_rows.size()) return;
    const GroupRow& r = m_rows.at(row);
    // A fully ticked row is unticked; a row with some or none ticked is ticked in full.
    setSelection(r.deleteIndices(), r, rowState(r) != RowState::all);
}

void DuplicateScanViewModel::openRowAt(int row) {
    if (row >= 0 && row < m_rows.size()) setOpenHash(m_rows.at(row).hash);
}

void DuplicateScanViewModel::setPinAt(int row, const QString& path) {
    // An empty path unpins the row's group.
    if (row >= 0 && row < m_rows.size())
        setPin(path.isEmpty() ? std::nullopt : std::optional<QString>(path), m_rows.at(row));
}

QVariant DuplicateScanViewModel::rowValue(int index, int role) const {
    // Reads m_rows.at(index) without a check: callers pass an index within the rows.
    const GroupRow& row = m_rows.at(index);
    switch (GroupRole(role)) {
    case GroupRole::hash: return row.hash;
    case GroupRole::count: return double(row.count);
    case GroupRole::size: return double(row.size);
    case GroupRole::savings: return double(row.savings);
    case GroupRole::files: {
        QVariantList files;
        for (const FileRow& f : row.files)
            files << QVariantMap{{QStringLiteral("path"), f.path}, {QStringLiteral("modified"), f.modified}};
        return files;
    }
    case GroupRole::keeper: return row.keeper ? QVariant(*row.keeper) : QVariant();
    case GroupRole::locked: return QVariant::fromValue(QVariantList(row.locked.cbegin(), row.locked.cend()));
    case GroupRole::targets: return QVariant::fromValue(QVariantList(row.targets.cbegin(), row.targets.cend()));
    case GroupRole::bulk: return row.bulk;
    case GroupRole::deleteIndices: {
        const QList<int> indices = row.deleteIndices();
        return QVariant::fromValue(QVariantList(indices.cbegin(), indices.cend()));
    }
    case GroupRole::rowState: return int(rowState(row));
    case GroupRole::ticks: {
        QVariantList ticks;
        for (int i = 0; i < row.files.size(); ++i) ticks << isSelected(row.files.at(i), i, row);
        return ticks;
    }
    // Compares the optional open hash, so no row is open when none is set.
    case GroupRole::open: return m_openHash == row.hash;
    case GroupRole::displayName: return shownPath(paths::lastComponent(shownFile(row)));
    case GroupRole::nameToolTip: {
        const QString name = paths::lastComponent(shownFile(row));
        // The tooltip shows only for names hasHeldBytes accepts; others get an empty string.
        return hasHeldBytes(name) ? pathToolTip(name) : QString();
    }
    // The row's own reclaim, which follows the current keep rules.
    case GroupRole::reclaim: return double(row.reclaimBytes());
    }
    return {};
}

// Protect, delete, export -------------------------------------------------------

QFuture<void> DuplicateScanViewModel::protect(const QString& folder) {
    Completion done;
    // The folder joins the stored protected folders first, and the whole list is applied to the
    // open results.
    const QStringList folders = addProtectedFolder(folder);
    whenDone(m_results->applyProtectedFolders(folders), this, [this, folder, done](Outcome<void> applied) {
        if (!applied.ok()) {
            setError(QStringLiteral("Could not protect ") + shownPath(folder) + QStringLiteral(": ") + applied.error);
            done.finish();
            return;
        }
        // Groups' kept copies may change with the locks, so all are asked for again and the plan
        // recomputed.
        forgetKeptCopies();  // copies in the folder are locked now
        selectionTouched();
        selectionChanged();
        refreshPlan();
        // Folder copies in it are locked now too: what their sets free
        // changes with them.
        if (m_overview && m_overview->hasDirectories) m_folderFindings->reloadWithFreshCopies();
        // The returned future ends only once the overview has been read again.
        whenDone(refreshOverview(), this, [done](Outcome<void>) { done.finish(); });
    });
    return done.future();
}

void DuplicateScanViewModel::setRemoving(const std::optional<DeleteProgress>& removing) {
    if (removing == m_removing) return;
    m_removing = removing;
    emit removingChanged();
}

void DuplicateScanViewModel::pollDelete() {
    // Only a running delete's reading is shown; finishDelete clears it.
    const DeleteProgress read = m_results->deleteState()->progress();
    if (read.running) setRemoving(read);
}

void DuplicateScanViewModel::finishDelete() {
    m_deletePollTimer.stop();
    setRemoving(std::nullopt);
}

void DuplicateScanViewModel::stopDelete() { m_results->deleteState()->cancel(); }

QString DuplicateScanViewModel::reportText() const {
    return m_lastReport ? duptexts::reportSentences(*m_lastReport, m_lastReportPermanent) : QString();
}

QString DuplicateScanViewModel::reportFailure() const {
    // Only the first failure is named.
    if (!m_lastReport || m_lastReport->failed.isEmpty()) return QString();
    const auto& [path, reason] = m_lastReport->failed.first();
    return shownPath(path) + QStringLiteral(": ") + reason;
}

void DuplicateScanViewModel::storeReport(const std::optional<DeleteReport>& report, bool permanent) {
    // Nothing to store or announce when both reports are absent.
    if (!report && !m_lastReport) return;
    m_lastReport = report;
    m_lastReportPermanent = permanent;
    emit lastReportChanged();
}

QFuture<void> DuplicateScanViewModel::deleteSelected(bool permanently) {
    // One delete at a time on the shared results, whichever model asks.
    if (selectedCount() < 1 || m_removing || m_folderFindings->isDeleting()) return Completion::done();
    Completion done;
    if (m_removingPermanently != permanently) {
        m_removingPermanently = permanently;
        emit removingPermanentlyChanged();
    }
    // The progress starts with the selected count as its total, before the first poll.
    setRemoving(DeleteProgress{true, 0, std::uint64_t(selectedCount())});
    m_deletePollTimer.start();
    pollDelete();

    // The rule and picks are read before clearSelection runs in the answer.
    const std::optional<BulkSelection> rule = ruleForEngine();
    const QStringList extra = goingPicks();
    whenDone(m_results->deleteFiles(rule, extra, !permanently), this,
             [this, permanently, done](Outcome<DeleteReport> answer) {
                 if (!answer.ok()) {
                     setError(QStringLiteral("Could not delete the files: ") + answer.error);
                     finishDelete();
                     done.finish();
                     return;
                 }
                 const DeleteReport report = *answer.value;
                 storeReport(report, permanently);
                 // The selection is cleared after any answer that succeeded, whatever it deleted.
                 clearSelection();
                 // Results another window had changed were read again: the
                 // screen shows them as they are now, whatever this delete did.
                 if (report.deleted == 0 && !report.reread) {
                     finishDelete();
                     done.finish();
                     return;
                 }
                 whenDone(refreshAfterRemoval(report.needsRescan), this,
                          [this, report, permanently, done](Outcome<void>) {
                              // A rescan cleared the report of the delete it follows.
                              storeReport(report, permanently);
                              finishDelete();
                              done.finish();
                          });
             });
    return done.future();
}

QFuture<void> DuplicateScanViewModel::refreshAfterRemoval(bool needsRescan) {
    // A rescan replaces the results; its future is the one returned.
    if (needsRescan) return startScan();
    Completion done;
    whenDone(m_results->removedStatus(), this, [this, done](Outcome<RemovedStatus> removed) {
        // A failed answer counts as nothing removed.
        setRemovedSince(removed.value.value_or(RemovedStatus{}));
        // The tree is forgotten before the pages and reclaim refresh, then asked for again.
        m_browser->forgetTree();
        selectionChanged();
        refreshReclaim();
        m_browser->refreshTree();
        if (m_overview && m_overview->hasDirectories)
            m_folderFindings->reload(m_folderFindings->setsPage(), m_folderFindings->pairsPage(), false);
        whenDone(refreshOverview(), this, [done](Outcome<void>) { done.finish(); });
    });
    return done.future();
}

QFuture<void> DuplicateScanViewModel::refreshOverview() {
    if (!m_overview) return Completion::done();
    Completion done;
    // The lifecycle is captured, so a scan or newScan in the meantime drops the answer.
    const int lifecycle = m_lifecycle;
    whenDone(m_results->overview(), this, [this, lifecycle, done](Outcome<ScanOverview> answer) {
        // A scan or New Scan in the meantime has results of its own.
        if (answer.ok() && lifecycle == m_lifecycle && m_overview) setOverview(*answer.value);
        done.finish();
    });
    return done.future();
}

QFuture<void> DuplicateScanViewModel::exportResults(ExportFormat format, const QString& path) {
    Completion done;
    // The old notice is cleared before writing, so a failed export leaves none.
    setExportNotice(QString());
    whenDone(m_results->exportTo(path, format), this, [this, done, path](Outcome<void> written) {
        if (written.ok()) setExportNotice(exportNoticeText(path));
        else setError(QStringLiteral("Could not export the results: ") + written.error);
        done.finish();
    });
    return done.future();
}

QString DuplicateScanViewModel::exportNoticeText(const QString& path) {
    return QStringLiteral("The results were exported to “") + shownPath(path) + QStringLiteral("”.");
}

void DuplicateScanViewModel::setExportNotice(const QString& text) {
    if (text == m_exportNotice) return;
    m_exportNotice = text;
    emit exportNoticeChanged();
}

void DuplicateScanViewModel::exportTo(const QString& format, const QString& path) {
    // Unknown format names are ignored.
    if (const std::optional<ExportFormat> f = ExportService::formatFromName(format)) exportResults(*f, path);
}

bool DuplicateScanViewModel::deletesPermanentlyByDefault() {
    const QVariant v = orvia::UserDefaults::standard().value(QStringLiteral("deleteToTrash"));
    // The deleteToTrash setting set to false means permanent; unset or not a boolean means to the
    // trash.
    return v.typeId() == QMetaType::Bool ? !v.toBool() : false;
}

}  // namespace kelvaro::app
