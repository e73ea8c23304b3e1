/*
 * Serves one page of identical folder sets to QML through the FolderPages list model, computing
 * each role of a row from the set and from the copies fetched for it. Fetched copies are cached
 * per set index in m_members; members() answers from that cache, hands every caller the one
 * pending promise of a set while its fetch runs, and falls back to the row's own dirs when the
 * answer fails or cannot be decoded. show() and clear() replace or drop the page and prune the
 * cache to sets still on it. The open set is held as an index and mapped to a page row by
 * openIndexOf.
 */
#include "setpages.h"

#include "folderpaths.h"
#include "foldertexts.h"
#include "formatters.h"
#include "homefolder.h"
#include "pathkey.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

// Keeps the order of the copies, so the dirs role and the lockedDirs role line up index by index.
QStringList pathsOf(const QList<IdenticalDir>& dirs) {
    QStringList paths;
    paths.reserve(dirs.size());
    for (const IdenticalDir& d : dirs) paths << d.path;
    return paths;
}

}  // namespace

// The count and data lambdas read m_sets directly, so the model must only be asked for rows while
// m_sets holds the rows it was last told about.
SetPages::SetPages(std::shared_ptr<ScanResults> results, QObject* parent)
    : FolderPages(
          namedRoles<SetRole>({{SetRole::setIndex, "setIndex"},
                               {SetRole::digest, "digest"},
                               {SetRole::count, "count"},
                               {SetRole::commonParent, "commonParent"},
                               {SetRole::fileCount, "fileCount"},
                               {SetRole::bytes, "bytes"},
                               {SetRole::reclaimable, "reclaimable"},
                               {SetRole::dirs, "dirs"},
                               {SetRole::lockedDirs, "lockedDirs"},
                               {SetRole::deletableCount, "deletableCount"},
                               {SetRole::tickState, "tickState"},
                               {SetRole::open, "open"},
                               {SetRole::firstDir, "firstDir"},
                               {SetRole::anyLocked, "anyLocked"},
                               {SetRole::name, "name"},
                               {SetRole::place, "place"},
                               {SetRole::filesText, "filesText"},
                               {SetRole::countText, "countText"},
                               {SetRole::sizeText, "sizeText"},
                               {SetRole::reclaimText, "reclaimText"},
                               {SetRole::reclaims, "reclaims"},
                               {SetRole::meter, "meter"}}),
          [this] { return int(m_sets.size()); },
          [this](int row, int role) { return data(m_sets.at(row), SetRole(role)); }, int(SetRole::tickState),
          foldertext::identicalSegment, parent),
      m_results(std::move(results)) {
    // Only the roles computed from copies() or the selection are refreshed when cached copies
    // change, so the view keeps its rows and its scroll position.
    connect(this, &SetPages::membersChanged, this, [this] {
        rowsModel()->refreshRoles({int(SetRole::dirs), int(SetRole::lockedDirs), int(SetRole::deletableCount),
                                   int(SetRole::tickState), int(SetRole::reclaimText), int(SetRole::reclaims)});
    });
    // Opening another set changes nothing but the open role of rows.
    connect(this, &SetPages::openSetChanged, this, [this] { rowsModel()->refreshRoles({int(SetRole::open)}); });
    // Either a page change or another open set can move the open row, so both raise
    // openRowChanged.
    connect(this, &FolderPages::changed, this, &SetPages::openRowChanged);
    connect(this, &SetPages::openSetChanged, this, &SetPages::openRowChanged);
}

// Counts and sizes go to QML as doubles; the roles built on copies() show the fetched detail once
// it is stored and the row's own dirs until then.
QVariant SetPages::data(const IdenticalSet& s, SetRole role) const {
    switch (role) {
    case SetRole::setIndex: return double(s.index);
    case SetRole::digest: return s.digest;
    case SetRole::count: return double(s.count);
    case SetRole::commonParent: return s.commonParent;
    case SetRole::fileCount: return double(s.fileCount);
    case SetRole::bytes: return double(s.bytes);
    case SetRole::reclaimable: return double(s.reclaimable);
    case SetRole::dirs: return pathsOf(copies(s));
    case SetRole::lockedDirs: {
        QVariantList locked;
        for (const IdenticalDir& d : copies(s)) locked << d.locked;
        return locked;
    }
    case SetRole::deletableCount: return deletableCount(s, copies(s));
    case SetRole::tickState: return int(rowState(s, copies(s), selection()));
    case SetRole::open: {
        const auto open = openRow();
        return open && open->index == s.index;
    }
    // firstDir and name read the row's own dirs, not the fetched copies, and give an empty string
    // for a set without dirs.
    case SetRole::firstDir: return s.dirs.isEmpty() ? QString() : s.dirs.front().path;
    case SetRole::anyLocked:
        return std::any_of(s.dirs.cbegin(), s.dirs.cend(), [](const IdenticalDir& d) { return d.locked; });
    case SetRole::name: return s.dirs.isEmpty() ? QString() : shownPath(paths::lastComponent(s.dirs.front().path));
    case SetRole::place: return foldertext::setParentPlace(s.commonParent, userHomeFolder());
    case SetRole::filesText: return foldertext::setFileCount(s.fileCount);
    case SetRole::countText: return orvia::groupedCount(qint64(s.count));
    case SetRole::sizeText: return foldertext::size(s.bytes);
    case SetRole::reclaimText: return foldertext::setReclaim(s.reclaimable, deletableCount(s, copies(s)) > 0);
    case SetRole::reclaims: return deletableCount(s, copies(s)) > 0;
    // m_scale is recomputed by pageScale whenever takePage takes a page, and is 1 after clear.
    case SetRole::meter: return double(s.reclaimable) / m_scale;
    }
    return {};
}

void SetPages::show(QList<IdenticalSet> rows, int total, int page) {
    // The list changes inside its model's reset, and only then do the
    // copies and ticks of the rows announce themselves: a view told about
    // rows the list no longer holds would read past its end.
    const bool differ = takePage(m_sets, rows, total, page, [this] { m_scale = foldertext::pageScale(m_sets); });
    // A cached list survives only for a set still on the page whose count is unchanged; a set that
    // went from 3 copies to 2 loses its list and shows its row dirs until asked again.
    QMap<std::int64_t, QList<IdenticalDir>> kept;
    for (const IdenticalSet& s : m_sets) {
        const auto it = m_members.constFind(s.index);
        if (it != m_members.constEnd() && it->size() == s.count) kept.insert(s.index, *it);
    }
    setMembers(std::move(kept));
    // changed is raised only when takePage reports that the rows differ.
    if (differ) emit changed();
}

void SetPages::clear() {
    // The cache and every pending fetch go too, and the open set returns to none.
    if (dropPage(m_sets, [this] { m_scale = 1; })) emit changed();
    forgetMembers();
    setOpenSet(std::nullopt);
}

// The fetched list when there is one, else the dirs the row came with.
QList<IdenticalDir> SetPages::copies(const IdenticalSet& set) const {
    const auto it = m_members.constFind(set.index);
    return it == m_members.constEnd() ? set.dirs : *it;
}

void SetPages::forgetMembers() {
    // Clearing m_asking makes every answer still on the way fail the promise check in members(),
    // so it reaches its waiters but is not stored.
    m_asking.clear();
    setMembers({});
}

void SetPages::setMembers(QMap<std::int64_t, QList<IdenticalDir>> members) {
    // An equal map raises no signal, so no role refresh runs for nothing.
    if (members == m_members) return;
    m_members = std::move(members);
    emit membersChanged();
}

void SetPages::storeMembers(std::int64_t index, const QList<IdenticalDir>& list) {
    // Replaces any earlier list for this index and always announces it.
    m_members.insert(index, list);
    emit membersChanged();
}

QFuture<QList<IdenticalDir>> SetPages::members(const IdenticalSet& set) {
    const auto it = m_members.constFind(set.index);
    // A cached set gets an already finished future and no fetch.
    if (it != m_members.constEnd()) return readyFuture(*it);
    // A set already asked for is not asked again while its answer is on the way.
    const auto asked = m_asking.constFind(set.index);
    if (asked != m_asking.constEnd()) return (*asked)->future();
    // Asked even when the row lists every copy: only the detail tells what
    // of each copy keeps a name elsewhere, which a tick counts.
    auto promise = std::make_shared<QPromise<QList<IdenticalDir>>>();
    promise->start();
    QFuture<QList<IdenticalDir>> future = promise->future();
    m_asking.insert(set.index, promise);
    whenDone(m_results->identicalSetDetail(set.index), this, [this, set, promise](Outcome<QString> answer) {
        // Starting from the row's dirs means a failed or undecodable answer still gives a list,
        // and every waiter gets a result.
        QList<IdenticalDir> list = set.dirs;
        if (answer.ok()) {
            try {
                list = decodeAnswer<QList<IdenticalDir>>(*answer.value);
            } catch (...) {
                list = set.dirs;
            }
        }
        // An answer asked for before the copies were forgotten is not kept.
        if (m_asking.value(set.index) == promise) {
            m_asking.remove(set.index);
            storeMembers(set.index, list);
        }
        // Waiters get the list even when it was not stored.
        promise->addResult(list);
        promise->finish();
    });
    return future;
}

void SetPages::setOpenSet(std::optional<std::int64_t> index) {
    // Setting the same index again raises no signal.
    if (index == m_openSet) return;
    m_openSet = index;
    emit openSetChanged();
}

int SetPages::openRowIndex() const {
    return openIndexOf(m_sets, m_openSet, [](const IdenticalSet& s) { return s.index; });
}

std::optional<IdenticalSet> SetPages::openRow() const {
    const int row = openRowIndex();
    return row < 0 ? std::nullopt : std::optional(m_sets.at(row));
}

void SetPages::open(const IdenticalSet& set) {
    setOpenSet(set.index);
    // The returned future is dropped: the answer shows up through storeMembers and membersChanged;
    // a fetch already running is reused rather than repeated.
    if (!m_members.contains(set.index)) members(set);
}

void SetPages::openAt(int row) {
    // A row outside the page is ignored.
    if (row >= 0 && row < m_sets.size()) open(m_sets.at(row));
}

}  // namespace kelvaro::app
