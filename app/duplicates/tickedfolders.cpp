/*
 * Keeps the FolderSelection of folders ticked for deletion and applies every change to it: ticking
 * or unticking a whole set, keeping one copy, ticking every deletable set of the page, and
 * clearing it after a delete. A set's copies come from the SetCopies source, from its cache or
 * from a fetch awaited through futures. Ticks are built on a copy of the selection and checked
 * with checkSelection first, so a refused tick leaves the selection as it was and can raise
 * notice. Every change goes through setSelection, which rebuilds the review's location rows and
 * raises selectionChanged and pageTicksChanged; deleteItems and deleteSelected turn the outermost
 * ticked folders into the DeleteRun's job.
 */
#include "tickedfolders.h"

#include "deletepage.h"
#include "folderpaths.h"
#include "foldertexts.h"
#include "homefolder.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

// The copy that stays when a whole set is ticked: a locked one (it stays
// anyway), else the first.
const IdenticalDir* keeperOf(const QList<IdenticalDir>& members) {
    // With no members there is no keeper, and callers then tick nothing; for members a, b
    // (locked), c the keeper is b.
    if (members.isEmpty()) return nullptr;
    const auto locked = std::find_if(members.cbegin(), members.cend(), [](const IdenticalDir& d) { return d.locked; });
    return locked != members.cend() ? &*locked : &members.front();
}

}  // namespace

TickedFolders::TickedFolders(SetCopies& sets, std::shared_ptr<ScanResults> results, QObject* parent)
    : QObject(parent),
      m_sets(sets),
      m_results(std::move(results)),
      m_run(new DeleteRun(duplicateDeletePage(duptexts::DeleteItems::folders), m_results->deleteState(), this)) {
    // A failed delete reaches the screen through the same notice band as a refused tick.
    connect(m_run, &DeleteRun::failed, this, &TickedFolders::notice);
    m_locations = new ValueListModel(
        namedRoles<LocationRole>({{LocationRole::key, "key"},
                                  {LocationRole::label, "label"},
                                  {LocationRole::figures, "figures"},
                                  {LocationRole::bytes, "bytes"},
                                  {LocationRole::largest, "largest"}}),
        [this] { return int(m_locationRows.size()); },
        [this](int row, int role) -> QVariant {
            const Facet& f = m_locationRows.at(row);
            switch (LocationRole(role)) {
            case LocationRole::key: return f.key;
            case LocationRole::label: return paths::homeForm(f.key, userHomeFolder());
            case LocationRole::figures: return foldertext::locationFigures(f.count, f.bytes);
            case LocationRole::bytes: return double(f.bytes);
            // The rows run largest first.
            case LocationRole::largest: return double(m_locationRows.front().bytes);
            }
            return {};
        },
        this);
}

void TickedFolders::setSelection(const FolderSelection& selection) {
    // An equal selection returns early: no rows rebuilt, no signals.
    if (selection == m_selection) return;
    m_selection = selection;
    // The location rows are recomputed inside the model's replace, so the count and data lambdas
    // never see the old rows under a new count.
    m_locations->replace([this] { m_locationRows = selectionLocations(); });
    emit selectionChanged();
    emit pageTicksChanged();
}

QString TickedFolders::figures() const {
    return foldertext::selectionFigures(std::uint64_t(outermostCount()), m_selection.totalBytes());
}

void TickedFolders::toggleSetAt(int row) {
    // A row outside the page is ignored.
    if (row >= 0 && row < m_sets.pageSets().size()) toggle(m_sets.pageSets().at(row));
}

void TickedFolders::reset() {
    setSelection(FolderSelection());
    // New results drop the run's report along with the ticks.
    m_run->setReport(std::nullopt, false);
}

bool TickedFolders::pageFullySelected() const {
    // An empty page is never fully selected.
    if (m_sets.pageSets().isEmpty()) return false;
    return std::all_of(m_sets.pageSets().cbegin(), m_sets.pageSets().cend(), [this](const IdenticalSet& s) {
        // A set with no copy that may go counts as done, so a page holding one fully ticked set
        // and one set with deletableCount 0 is fully selected.
        return deletableCount(s, m_sets.copies(s)) == 0 || rowState(s, m_sets.copies(s), m_selection) == RowState::all;
    });
}

void TickedFolders::unselectPage() {
    QStringList paths;
    for (const IdenticalSet& s : m_sets.pageSets())
        for (const IdenticalDir& d : m_sets.copies(s)) paths << d.path;
    // The removal skips checkSelection: unticking only gives copies back.
    FolderSelection copy = m_selection;
    copy.remove(paths);
    setSelection(copy);
}

FolderSelection::Item TickedFolders::selectionItem(const QString& path, const IdenticalSet& set) const {
    QStringList paths;
    std::uint64_t linked = 0;
    for (const IdenticalDir& d : m_sets.copies(set)) {
        paths << d.path;
        // The linked bytes are those of the copy at this path, and stay 0 when the path is not one
        // of the set's copies.
        if (d.path == path) linked = d.linkedBytes;
    }
    return {path, set.bytes, FolderSelection::Justification::identical(paths), linked};
}

namespace {

// Every member of the set but the keeper, in place of whatever of them was
// ticked before.
void tickAllBut(FolderSelection& selection, const IdenticalSet& set, const QString& keeper,
                const QList<IdenticalDir>& members) {
    QStringList paths;
    paths.reserve(members.size());
    for (const IdenticalDir& d : members) paths << d.path;
    // Every copy is removed first, so a keeper ticked before ends up unticked; for a, b, c with b
    // ticked and b as keeper, a and c end up ticked.
    selection.remove(paths);
    for (const IdenticalDir& d : members) {
        if (d.path != keeper)
            selection.insert({d.path, set.bytes, FolderSelection::Justification::identical(paths), d.linkedBytes});
    }
}

// Locked members are never ticked.
void untickLocked(FolderSelection& selection, const QList<IdenticalDir>& members) {
    QStringList locked;
    for (const IdenticalDir& d : members)
        if (d.locked) locked << d.path;
    // Runs after the check, so the locked copies are unticked only once the whole tick has passed.
    selection.remove(locked);
}

}  // namespace

bool TickedFolders::keepOnly(const IdenticalSet& set, const QString& keeper, const QList<IdenticalDir>& members,
                             bool quiet) {
    FolderSelection copy = m_selection;
    // The check sees every copy but the keeper ticked, locked ones included; a refusal leaves
    // m_selection untouched.
    tickAllBut(copy, set, keeper, members);
    if (const auto refusal = copy.checkSelection()) {
        if (!quiet) emit notice(*refusal);
        return false;
    }
    untickLocked(copy, members);
    setSelection(copy);
    return true;
}

int TickedFolders::tickReady(const QList<ReadySet>& ready) {
    // When none of these folders is ticked yet and no two sets share one, the
    // whole run is checked once: adding folders only takes untouched copies
    // away, so a whole that holds means every set on the way held too, and
    // the outcome is the one of ticking them one by one, at one check of the
    // selection instead of one per set.
    const auto apart = [&] {
        // Fewer than two sets go set by set.
        if (ready.size() < 2) return false;
        QSet<QString> seen;
        for (const ReadySet& r : ready) {
            for (const IdenticalDir& d : r.second) {
                // Any folder already ticked, or shared by two sets, sends the run set by set.
                if (m_selection.item(d.path) || seen.contains(d.path)) return false;
                seen.insert(d.path);
            }
        }
        return true;
    };
    if (apart()) {
        FolderSelection copy = m_selection;
        for (const ReadySet& r : ready)
            if (const IdenticalDir* keeper = keeperOf(r.second)) tickAllBut(copy, r.first, keeper->path, r.second);
        // checkSelection gives a refusal or nothing; nothing means the whole run held, so no set
        // was skipped.
        if (!copy.checkSelection()) {
            for (const ReadySet& r : ready) untickLocked(copy, r.second);
            setSelection(copy);
            return 0;
        }
    }
    int skipped = 0;
    for (const ReadySet& r : ready) {
        // Here the selection is checked once per set, quietly, and sets already fully ticked are
        // passed over.
        if (rowState(r.first, m_sets.copies(r.first), m_selection) == RowState::all) continue;
        const IdenticalDir* keeper = keeperOf(r.second);
        // A set with no members has no keeper and is not counted as skipped.
        if (keeper && !keepOnly(r.first, keeper->path, r.second, true)) ++skipped;
    }
    return skipped;
}

QFuture<void> TickedFolders::toggle(const IdenticalSet& set) {
    Completion done;
    whenDone(m_sets.members(set), this, [this, set, done](Outcome<QList<IdenticalDir>> list) {
        // A failed fetch gives no members, so nothing is ticked, and the untick branch removes
        // nothing.
        const QList<IdenticalDir> members = list.value.value_or(QList<IdenticalDir>());
        // An untouched set is ticked but for its keeper, with a notice on refusal; a partly or
        // fully ticked set is unticked whole.
        if (rowState(set, m_sets.copies(set), m_selection) == RowState::none) {
            if (const IdenticalDir* keeper = keeperOf(members)) keepOnly(set, keeper->path, members, false);
        } else {
            FolderSelection copy = m_selection;
            QStringList paths;
            for (const IdenticalDir& d : members) paths << d.path;
            copy.remove(paths);
            setSelection(copy);
        }
        done.finish();
    });
    // The future finishes only once the continuation has changed the selection.
    return done.future();
}

QFuture<void> TickedFolders::selectDuplicatesOnPage() {
    Completion done;
    QList<IdenticalSet> candidates;
    for (const IdenticalSet& s : m_sets.pageSets())
        if (deletableCount(s, m_sets.copies(s)) > 0) candidates << s;
    // With no candidates the future finishes at once and no notice is raised.
    if (candidates.isEmpty()) {
        done.finish();
        return done.future();
    }
    selectOnPageFrom(std::move(candidates), 0, 0, done);
    return done.future();
}

void TickedFolders::selectOnPageFrom(QList<IdenticalSet> candidates, int next, int skipped, Completion done) {
    // Sets whose members are at hand are ticked in this loop; only a fetch
    // waits, and the loop goes on from its answer. (Continuing through each
    // answered future instead nested one call chain per set, page deep.)
    QList<ReadySet> ready;
    for (; next < candidates.size(); ++next) {
        const IdenticalSet set = candidates.at(next);
        QFuture<QList<IdenticalDir>> list = m_sets.members(set);
        // The sets gathered so far are ticked before waiting, so sets are ticked in page order.
        if (!list.isFinished()) {
            skipped += tickReady(ready);
            whenDone(std::move(list), this,
                     [this, candidates = std::move(candidates), next, skipped, done,
                      set](Outcome<QList<IdenticalDir>> answer) mutable {
                         // The fetched set is ticked on its own, then the loop resumes after it
                         // with the running skip count.
                         const int skips = skipped + tickReady({{set, answer.value.value_or(QList<IdenticalDir>())}});
                         selectOnPageFrom(std::move(candidates), next + 1, skips, done);
                     });
            return;
        }
        QList<IdenticalDir> members;
        try {
            // A finished future without a result leaves members empty: no keeper, no tick, no
            // skip.
            members = list.result();
        } catch (...) {
        }
        ready.append({set, std::move(members)});
    }
    skipped += tickReady(ready);
    // One notice covers the whole run; with 2 skips it reads "2 sets were not selected because
    // they overlap folders already selected."
    if (skipped >= 1) {
        emit notice(QString::number(skipped) +
                    (skipped == 1 ? QStringLiteral(" set was") : QStringLiteral(" sets were")) +
                    QStringLiteral(" not selected because they overlap folders already selected."));
    }
    done.finish();
}

QList<Facet> TickedFolders::selectionLocations() const {
    QHash<QString, Facet> byParent;
    // The outermost ticked folders are grouped by their parent folder, counting them and summing
    // the bytes each frees.
    for (const QString& p : m_selection.outermost()) {
        const QString parent = paths::parentFolder(p);
        Facet& f = byParent[parent];
        f.key = parent;
        f.count += 1;
        if (const FolderSelection::Item* item = m_selection.item(p)) f.bytes += item->freed();
    }
    QList<Facet> rows = byParent.values();
    // Largest first, ties broken by the key's UTF-8 bytes, so equal rows do not follow hash order.
    std::sort(rows.begin(), rows.end(), [](const Facet& a, const Facet& b) {
        if (a.bytes != b.bytes) return a.bytes > b.bytes;
        return a.key.toUtf8() < b.key.toUtf8();
    });
    return rows;
}

bool TickedFolders::canReview() {
    // A refused selection raises its reason; otherwise review is offered only when some folder
    // would go.
    if (const auto refusal = m_selection.checkSelection()) {
        emit notice(*refusal);
        return false;
    }
    return !m_selection.outermost().isEmpty();
}

QList<FolderDeleteItem> TickedFolders::deleteItems() const {
    const QStringList tops = m_selection.outermost();
    // A set of the outermost paths for the lookups below.
    const QSet<QString> topSet(tops.cbegin(), tops.cend());
    QHash<QString, QStringList> keepersOf;
    QList<FolderDeleteItem> items;
    for (const QString& p : tops) {
        const FolderSelection::Item* item = m_selection.item(p);
        if (!item) continue;
        QStringList keepers;
        // A folder ticked for lying inside another has just the one keeper recorded with it.
        if (item->why.kind == FolderSelection::Justification::Kind::contained) {
            keepers = {item->why.keeper};
        } else {
            const QStringList& members = item->why.members;
            // Items sharing the same member list share one cache entry, keyed by the first member,
            // so their keepers are worked out once.
            const QString key = members.isEmpty() ? p : members.front();
            const auto cached = keepersOf.constFind(key);
            if (cached != keepersOf.constEnd()) {
                keepers = *cached;
            } else {
                // The engine passes over a keeper that lies inside another
                // listed folder, so copies nothing touches come first.
                QStringList untouched;
                QStringList others;
                for (const QString& m : members) {
                    // A member that is ticked or deleted itself cannot be a keeper.
                    if (m_selection.contains(m) || topSet.contains(m)) continue;
                    (m_selection.isUntouched(m) ? untouched : others) << m;
                }
                // At most five keepers, untouched ones first; for members a, b, c with a ticked
                // and only c untouched, the keepers are c, b.
                keepers = (untouched + others).mid(0, 5);
                keepersOf.insert(key, keepers);
            }
        }
        items.append({p, keepers, item->bytes, item->why.kind == FolderSelection::Justification::Kind::contained});
    }
    return items;
}

// Delete --------------------------------------------------------------------

QFuture<void> TickedFolders::deleteSelected(bool permanently) {
    return m_run->start(permanently, [this, permanently]() -> std::optional<DeleteRun::Job> {
        // The selection is checked again when the job is built; a refused or empty selection gives
        // no job.
        if (const auto refusal = m_selection.checkSelection()) {
            emit notice(*refusal);
            return std::nullopt;
        }
        const QList<FolderDeleteItem> items = deleteItems();
        if (items.isEmpty()) return std::nullopt;
        return DeleteRun::Job{
            std::uint64_t(items.size()),
            [results = m_results, items, permanently] { return results->deleteFolders(items, !permanently); },
            [this](const DeleteReport& report) {
                // The ticks go after any report, even one that deleted nothing.
                setSelection(FolderSelection());
                // Results another window had changed were read again: shown
                // as they are now, whatever this delete did.
                if (report.deleted == 0 && !report.reread) return Completion::done();
                // Copies are asked afresh and the owner is told whether a rescan is needed;
                // without a callback the delete ends at once.
                emit copiesStale();
                return m_onChanged ? m_onChanged(report.needsRescan) : Completion::done();
            }};
    });
}

}  // namespace kelvaro::app
