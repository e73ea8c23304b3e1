/*
 * Tracks which duplicate copies are chosen for deletion and deletes them through a DeleteRun. A
 * selection mixes a bulk rule, whose files come from an engine plan fetched asynchronously, with
 * hand picks recorded by path together with the bytes each frees and its group hash. Keep rules
 * (pins by group hash, plus the delete-only folders) feed keepSpec. followKeepSpec compares
 * keepSpec with the last spec seen and updates the per-group kept copies that noteKeptCopies
 * records from each page of groups. Generation counters let late plan answers and stale kept
 * copies be set aside.
 */
#include "copyselection.h"

#include "awaiting.h"
#include "deletepage.h"
#include "duplicatetexts.h"
#include "filefilters.h"
#include "homefolder.h"
#include "userdefaults.h"

namespace kelvaro::app {

CopySelection::CopySelection(std::shared_ptr<ScanResults> results, std::function<KeepSpec()> keepPreferences,
                             QObject* parent)
    : QObject(parent),
      m_results(std::move(results)),
      m_keepPreferences(std::move(keepPreferences)),
      m_run(new DeleteRun(duplicateDeletePage(duptexts::DeleteItems::files), m_results->deleteState(), this)) {
    // Seeding the seen spec here means the first followKeepSpec call reacts only to changes made
    // after construction.
    m_keepSeen = keepSpec();
    connect(m_run, &DeleteRun::failed, this, &CopySelection::failed);
    // canConfirmDelete reads both the selection and the plan-loading state, so both signals
    // re-announce it.
    for (auto signal : {&CopySelection::selectionStateChanged, &CopySelection::planLoadingChanged})
        connect(this, signal, this, &CopySelection::canConfirmDeleteChanged);
}

// Keep rules --------------------------------------------------------------------

void CopySelection::setPin(const std::optional<QString>& path, const GroupRow& row) {
    if (path) {
        // A pinned path is the group's keeper, so any hand pick of that file is dropped with it.
        m_pins.insert(row.hash, *path);
        m_handPicked.remove(*path);
        m_pickGroups.remove(*path);
    } else {
        m_pins.remove(row.hash);
    }
    // Selection and keep spec are announced even when the pin was already as asked.
    selectionTouched();
    emit keepSpecChanged();
}

KeepSpec CopySelection::keepSpec() const {
    // The preferences are read afresh on every call, so keepSpec follows them without its own
    // change signal.
    KeepSpec spec = m_keepPreferences();
    // QMap keeps its keys in order: the pins go out sorted by hash.
    for (auto it = m_pins.cbegin(); it != m_pins.cend(); ++it) spec.pins.append({it.key(), it.value()});
    spec.deleteOnlyUnder = m_deleteOnly;
    return spec;
}

std::optional<QString> CopySelection::pinOf(const QString& hash) const {
    const auto pin = m_pins.constFind(hash);
    return pin == m_pins.constEnd() ? std::nullopt : std::optional(*pin);
}

void CopySelection::clearPins() {
    if (m_pins.isEmpty()) return;
    m_pins.clear();
    emit keepSpecChanged();
}

void CopySelection::unpin(const QString& hash) {
    // QMap::remove returns how many entries went; removing a hash that was never pinned stays
    // silent.
    if (m_pins.remove(hash) > 0) emit keepSpecChanged();
}

void CopySelection::setDeleteOnly(const QStringList& folders) {
    if (folders == m_deleteOnly) return;
    m_deleteOnly = folders;
    emit keepSpecChanged();
}

void CopySelection::followKeepSpec() {
    const KeepSpec now = keepSpec();
    KeepSpec rules = now;
    KeepSpec seenRules = m_keepSeen;
    rules.pins.clear();
    seenRules.pins.clear();
    // With the pins left out of both sides, any other rule change (preferences or delete-only
    // folders) can change every group's keeper, so all kept copies are forgotten.
    if (rules != seenRules) {
        forgetKeptCopies();
    } else if (now.pins != m_keepSeen.pins) {
        QMap<QString, QString> before;
        for (const KeepPin& p : m_keepSeen.pins) before.insert(p.hash, p.path);
        // This takes the union of hashes pinned before and now, so both new pins and removed pins
        // are visited.
        QSet<QString> hashes(before.keyBegin(), before.keyEnd());
        for (const KeepPin& p : now.pins) hashes.insert(p.hash);
        for (const QString& hash : hashes) {
            const auto pinned = m_pins.constFind(hash);
            const auto was = before.constFind(hash);
            // A hash pinned to the same path before and now keeps its record.
            if (pinned != m_pins.constEnd() && was != before.constEnd() && *pinned == *was) continue;
            // A new pin names the group's kept copy; without one, the rules
            // choose again and the group waits for its next page.
            const auto kept = m_keptCopies.find(hash);
            // An unpinned group loses its record, and its picks stop counting until a page notes
            // it again. A newly pinned group that has no record stays without one.
            if (pinned == m_pins.constEnd()) m_keptCopies.remove(hash);
            else if (kept != m_keptCopies.end()) kept->keeper = *pinned;
        }
        // The generation rises on either branch that changes kept copies, but not when nothing
        // changed.
        ++m_keepGeneration;
    }
    m_keepSeen = now;
    selectionTouched();
}

void CopySelection::clearKeepRules() {
    // Only the keep rules are cleared; hand picks and the bulk rule stay as they are.
    if (!m_pins.isEmpty() || !m_deleteOnly.isEmpty()) {
        m_pins.clear();
        m_deleteOnly.clear();
        emit keepSpecChanged();
    }
}

void CopySelection::forgetKeptCopies() {
    m_keptCopies.clear();
    ++m_keepGeneration;
}

void CopySelection::noteKeptCopies(const QList<GroupRow>& rows) {
    bool touched = false;
    for (const GroupRow& row : rows) {
        KeptCopies kept{row.keeper, {}};
        // Only indices present in both lists are read, so a shorter locked list leaves the extra
        // files unlocked.
        for (qsizetype i = 0; i < row.files.size() && i < row.locked.size(); ++i)
            if (row.locked.at(i)) kept.locked.insert(row.files.at(i).path);
        for (qsizetype i = 0; i < row.files.size(); ++i) {
            const QString& path = row.files.at(i).path;
            const auto pick = m_handPicked.find(path);
            if (pick == m_handPicked.end()) continue;
            touched = true;
            // A pick whose file has become the keeper or locked can no longer go, so it is dropped
            // rather than kept hidden.
            if (kept.keeper == path || kept.locked.contains(path)) {
                m_handPicked.erase(pick);
                m_pickGroups.remove(path);
            } else {
                // The page says afresh whether the file keeps another name.
                *pick = row.freedByCopy(i);
                m_pickGroups.insert(path, row.hash);
            }
        }
        // Each page replaces the group's earlier record.
        m_keptCopies.insert(row.hash, kept);
    }
    if (touched) selectionTouched();
}

bool CopySelection::pickGoes(const QString& path) const {
    // A pick counts only while its group has a kept-copies record; after forgetKeptCopies it waits
    // for noteKeptCopies to see the group again.
    if (!m_handPicked.contains(path)) return false;
    const auto kept = m_keptCopies.constFind(m_pickGroups.value(path));
    return kept != m_keptCopies.constEnd() && kept->keeper != path && !kept->locked.contains(path);
}

std::optional<BulkSelection> CopySelection::ruleForEngine() const {
    if (!m_bulk) return std::nullopt;
    BulkSelection rule = *m_bulk;
    rule.keep = keepSpec();
    // Hand-picked paths are added to the rule's exclusions, so the engine's plan leaves them out
    // and they are counted once, through goingPicks.
    for (auto it = m_handPicked.cbegin(); it != m_handPicked.cend(); ++it) rule.excluded.insert(it.key());
    return rule;
}

QStringList CopySelection::goingPicks() const {
    QStringList out;
    for (auto it = m_handPicked.cbegin(); it != m_handPicked.cend(); ++it)
        if (pickGoes(it.key())) out << it.key();
    return out;
}

void CopySelection::removeDeleteOnly(const QString& folder) {
    QStringList rest = m_deleteOnly;
    // setDeleteOnly is called only when the folder was actually present, so absent folders emit
    // nothing.
    if (rest.removeAll(folder) > 0) setDeleteOnly(rest);
}

// Selection ---------------------------------------------------------------------

void CopySelection::selectionTouched() { emit selectionStateChanged(); }

void CopySelection::setBulk(const std::optional<BulkSelection>& bulk) {
    if (bulk == m_bulk) return;
    m_bulk = bulk;
    selectionTouched();
}

bool CopySelection::isSelected(const FileRow& file, int index, const GroupRow& row) const {
    // The checks run in order: a locked file or the keeper is never selected, a hand pick decides
    // by pickGoes, and otherwise a bulk target is selected unless excluded.
    if (index >= 0 && index < row.locked.size() && row.locked.at(index)) return false;
    if (row.keeper && file.path == *row.keeper) return false;
    if (m_handPicked.contains(file.path)) return pickGoes(file.path);
    if (m_bulk && row.bulk && index >= 0 && index < row.targets.size() && row.targets.at(index))
        return !m_bulk->excluded.contains(file.path);
    return false;
}

RowState CopySelection::rowState(const GroupRow& row) const {
    // FileRow's value() gives a default row for an index out of range. An empty index list gives
    // none; for example, 2 of 3 indices selected gives some.
    const QList<int> indices = row.deleteIndices();
    int chosen = 0;
    for (int i : indices)
        if (isSelected(row.files.value(i), i, row)) ++chosen;
    if (chosen == 0) return RowState::none;
    return chosen == indices.size() ? RowState::all : RowState::some;
}

void CopySelection::setSelection(const QList<int>& indices, const GroupRow& row, bool ticked) {
    std::optional<BulkSelection> working = m_bulk;
    bool picksChanged = false;
    for (int i : indices) {
        if (i < 0 || i >= row.files.size()) continue;
        const QString& path = row.files.at(i).path;
        // Bulk targets are ticked or unticked by editing exclusions on a working copy. Other files
        // become or stop being hand picks.
        if (working && row.bulk && i < row.targets.size() && row.targets.at(i)) {
            if (ticked) working->excluded.remove(path);
            else working->excluded.insert(path);
            picksChanged |= m_handPicked.remove(path) > 0;
            m_pickGroups.remove(path);
        } else if (ticked) {
            if (row.keeper == path || row.locked.value(i)) continue;  // never picked
            // A copy whose file keeps another name counts, and frees nothing.
            const std::uint64_t freed = row.freedByCopy(i);
            // A pick re-ticked with the same freed bytes changes nothing and emits nothing.
            picksChanged |= !m_handPicked.contains(path) || m_handPicked.value(path) != freed;
            m_handPicked.insert(path, freed);
            m_pickGroups.insert(path, row.hash);
        } else {
            picksChanged |= m_handPicked.remove(path) > 0;
            m_pickGroups.remove(path);
        }
    }
    // working is a copy of m_bulk, so it holds a value whenever m_bulk does. An exclusion change
    // announces itself and refreshes the plan, and ends the call there.
    if (m_bulk && working->excluded != m_bulk->excluded) {
        m_bulk = working;
        selectionTouched();
        refreshPlan();
        return;
    }
    if (!picksChanged) return;
    selectionTouched();
    // The rule's plan leaves the picks out: it changes with them.
    if (m_bulk) refreshPlan();
}

void CopySelection::selectDuplicates(const QString& folder) {
    // The facet and delete-only folder are set before the bulk rule, so the rule captures the
    // filters with the facet applied.
    m_scope->filters()->setFacetUnder(folder);
    setDeleteOnly({folder});
    selectAllDuplicates();
}

void CopySelection::selectAllDuplicates() {
    // The rule takes the current filters and is otherwise empty; setBulk ignores it if it equals
    // the rule already held.
    setBulk(BulkSelection{m_scope->filters()->current(), {}, {}});
    m_scope->selectionChanged();
    refreshPlan();
}

void CopySelection::selectAllShown() {
    if (m_scope->filters()->facetUnder()) selectDuplicates(*m_scope->filters()->facetUnder());
    else selectAllDuplicates();
}

// A bulk selection needs its plan before a delete can be confirmed, because the count and bytes
// come from that plan.
bool CopySelection::canConfirmDelete() const { return !m_planLoading && selectedCount() >= 1 && (!m_bulk || m_plan); }

QList<ReviewLine> CopySelection::reviewLineList() const {
    // A bulk selection's lines wait for its plan.
    const bool planShown = m_bulk && m_plan;
    return app::reviewLines(planShown, planShown ? m_plan->groups : 0, planShown ? m_plan->locked : 0,
                            planShown ? m_plan->untouched : 0, handPickedCount());
}

QVariantList CopySelection::reviewLines() const {
    QVariantList out;
    for (const ReviewLine& line : reviewLineList()) out << QVariant::fromValue(line);
    return out;
}

void CopySelection::clearSelection() {
    const bool hadBulk = m_bulk.has_value();
    m_bulk.reset();
    // Clearing the delete-only folders emits keepSpecChanged when there were any.
    setDeleteOnly({});
    m_plan.reset();
    m_handPicked.clear();
    m_pickGroups.clear();
    selectionTouched();
    if (hadBulk) m_scope->selectionChanged();
}

void CopySelection::clearPicks() {
    // Unlike clearSelection, this keeps the delete-only folders and the scope untouched, and also
    // clears the run's report.
    m_bulk.reset();
    m_plan.reset();
    m_handPicked.clear();
    m_pickGroups.clear();
    selectionTouched();
    m_run->setReport(std::nullopt, false);
}

void CopySelection::dropPlanAnswers() {
    // Raising the generation makes any plan answer still in flight ignore itself when it arrives.
    ++m_planGeneration;
    setPlanLoading(false);
}

void CopySelection::setPlanLoading(bool on) {
    if (on == m_planLoading) return;
    m_planLoading = on;
    emit planLoadingChanged();
}

void CopySelection::setPlan(const std::optional<BulkPlan>& plan) {
    m_plan = plan;
    selectionTouched();
}

void CopySelection::refreshPlan() {
    ++m_planGeneration;
    // For example, if calls at generations 4 and 5 are both in flight, only the answer captured at
    // 5 is applied.
    const int generation = m_planGeneration;
    if (!m_bulk) {
        if (m_plan) setPlan(std::nullopt);
        setPlanLoading(false);
        return;
    }
    // ruleForEngine returns a value whenever m_bulk is set.
    const BulkSelection request = *ruleForEngine();
    setPlanLoading(true);
    whenDone(m_results->bulkPlan(request, std::nullopt, kPlanLimit), this,
             [this, generation](Outcome<BulkPlan> answer) {
                 if (generation != m_planGeneration) return;
                 // A failed answer carries no value, so the plan becomes empty and loading ends.
                 setPlan(answer.value);
                 setPlanLoading(false);
             });
}

std::int64_t CopySelection::selectedCount() const {
    // Only picks that still go are counted. Bulk files are added only once the plan has arrived.
    std::int64_t count = goingPicks().size();
    if (m_bulk && m_plan) count += std::int64_t(m_plan->files);
    return count;
}

std::uint64_t CopySelection::selectedBytes() const {
    std::uint64_t bytes = 0;
    for (const QString& path : goingPicks()) bytes += m_handPicked.value(path);
    if (m_bulk && m_plan) bytes += m_plan->bytes;
    return bytes;
}

DeletePlanFace CopySelection::planFace() const {
    // Without a bulk rule the face is a default one, even if a stale plan remained.
    return m_bulk ? deletePlanFace(m_plan, userHomeFolder()) : DeletePlanFace();
}

void CopySelection::setSelectionAt(int row, const QList<int>& indices, bool ticked) {
    // A row index outside the scope's rows is ignored.
    if (row >= 0 && row < m_scope->rows().size()) setSelection(indices, m_scope->rows().at(row), ticked);
}

void CopySelection::toggleRowAt(int row) {
    if (row < 0 || row >= m_scope->rows().size()) return;
    const GroupRow& r = m_scope->rows().at(row);
    // A row already fully selected is unticked; a partly or un-selected row is ticked in full.
    setSelection(r.deleteIndices(), r, rowState(r) != RowState::all);
}

void CopySelection::setPinAt(int row, const QString& path) {
    // An empty path clears the group's pin.
    if (row >= 0 && row < m_scope->rows().size())
        setPin(path.isEmpty() ? std::nullopt : std::optional<QString>(path), m_scope->rows().at(row));
}

// Delete ------------------------------------------------------------------------

QFuture<void> CopySelection::deleteSelected(bool permanently) {
    // The rule and the going picks are captured now, so edits made while the run works do not
    // change what it deletes.
    const std::optional<BulkSelection> rule = ruleForEngine();
    const QStringList extra = goingPicks();
    // A negative count is raised to 0 before being passed as the unsigned total.
    return m_run->start(
        std::uint64_t(std::max<std::int64_t>(selectedCount(), 0)), permanently,
        [this, rule, extra, permanently] { return m_results->deleteFiles(rule, extra, !permanently); },
        [this](const DeleteReport& report) {
            // The selection is cleared before the report is read, whatever the result.
            clearSelection();
            // Results another window had changed were read again: the
            // screen shows them as they are now, whatever this delete did.
            if ((report.deleted == 0 && !report.reread) || !m_afterRemoval) return Completion::done();
            // The removal hook receives whether the report asks for a rescan and returns the
            // completion.
            return m_afterRemoval(report.needsRescan);
        });
}

bool CopySelection::deletesPermanentlyByDefault() {
    const QVariant v = orvia::UserDefaults::standard().value(QStringLiteral("deleteToTrash"));
    // Only a stored boolean counts; a missing or non-boolean value means deleting to the Trash.
    return v.typeId() == QMetaType::Bool ? !v.toBool() : false;
}

}  // namespace kelvaro::app
