/*
 * Keeps the ticked folders, each with the reason it may go, and checks that every tick leaves
 * something untouched by any tick at, above or below it. For a set member that is another member;
 * for a contained folder it is its keeper. Insert and remove replace the shared `Derived` cache,
 * which `index` and `outermost` fill lazily under its mutex, so copies of a selection share one
 * cache until one of them changes. `toggling` works on a copy and returns the unchanged selection
 * with a refusal text when the check fails. `outermost` drops ticks inside other ticks, so
 * `totalBytes` counts each folder once.
 */
#include "folderselection.h"

#include "folderpaths.h"
#include "pathkey.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

QByteArray keyOf(const QString& path) { return paths::trimmed(pathBytes(path)); }

// The view borrows the array's bytes: `index.exact` stays valid only while `sorted` keeps its
// arrays.
std::string_view view(const QByteArray& b) { return {b.constData(), std::size_t(b.size())}; }

QString identicalRefusal(const QString& path) {
    return QStringLiteral("Every other copy of “") + shownPath(path) +
           QStringLiteral(
               "” is selected too, or has something selected inside it. Keep at least one copy "
               "completely untouched.");
}

QString containedRefusal(const QString& path, const QString& keeper) {
    return QStringLiteral("“") + shownPath(path) + QStringLiteral("” is only safe to delete while “") +
           shownPath(keeper) +
           QStringLiteral("” stays untouched, but that folder (or something inside it) is selected as well.");
}

}  // namespace

const FolderSelection::Item* FolderSelection::item(const QString& path) const {
    const auto it = m_items.constFind(path);
    return it == m_items.constEnd() ? nullptr : &*it;
}

void FolderSelection::insert(const Item& item) {
    // Re-ticking a path replaces its item but keeps its place in the order.
    if (!m_items.contains(item.path)) m_order.append(item.path);
    m_items.insert(item.path, item);
    changed();
}

// A fresh object instead of clearing leaves copies that share the old cache untouched.
void FolderSelection::changed() { m_derived = std::make_shared<Derived>(); }

void FolderSelection::remove(const QStringList& paths) {
    // The order holds exactly the ticked paths: when none of these was
    // ticked it is left alone (ticking a set first clears its members, and
    // walking the whole order for each set made a page of ticks quadratic).
    bool removed = false;
    for (const QString& p : paths) {
        if (m_items.contains(p)) removed |= m_items.remove(p);
    }
    if (!removed) return;
    const QSet<QString> gone(paths.cbegin(), paths.cend());
    // One pass over the order drops all the given paths.
    m_order.removeIf([&gone](const QString& p) { return gone.contains(p); });
    changed();
}

std::pair<FolderSelection, std::optional<QString>> FolderSelection::toggling(const Item& item) const {
    FolderSelection copy = *this;
    if (m_items.contains(item.path)) {
        // Unticking is never refused.
        copy.remove({item.path});
        return {copy, std::nullopt};
    }
    copy.insert(item);
    // On refusal the caller gets this selection back, not the copy.
    if (auto refusal = copy.checkSelection()) return {*this, refusal};
    return {copy, std::nullopt};
}

const FolderSelection::Index& FolderSelection::index() const {
    // The lock makes one build happen when several readers share the cache.
    const std::lock_guard lock(m_derived->mutex);
    if (!m_derived->index) {
        auto built = std::make_shared<Index>();
        built->sorted.reserve(std::size_t(m_order.size()));
        for (const QString& p : m_order) built->sorted.push_back(keyOf(p));
        std::sort(built->sorted.begin(), built->sorted.end());
        built->exact.reserve(built->sorted.size());
        // `exact` is built only once `sorted` is complete, since its views point into those
        // arrays.
        for (const QByteArray& k : built->sorted) built->exact.insert(view(k));
        m_derived->index = std::move(built);
    }
    return *m_derived->index;
}

bool FolderSelection::untouchedIndexed(const QString& path, const Index& index) const {
    if (m_items.contains(path)) return false;
    const QByteArray p = keyOf(path);
    const std::string_view v = view(p);
    // A ticked folder that is `p` or holds it: `p` itself, or `p` cut just
    // before one of its "/" bytes, or the root.
    if (index.exact.contains(v)) return false;
    // For "/a/b/c" this tries "", "/a" and "/a/b".
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '/' && index.exact.contains(v.substr(0, i))) return false;
    }
    // Cutting before the first "/" gives "", never "/", so the root is checked apart.
    if (v.starts_with('/') && index.exact.contains(std::string_view("/"))) return false;
    // A ticked folder inside `p`: those all begin with the same bytes, so in
    // byte order they sit together from the first one on.
    const QByteArray prefix = paths::insidePrefix(p);
    const std::string_view pv = view(prefix);
    const auto it = std::lower_bound(index.sorted.cbegin(), index.sorted.cend(), pv,
                                     [](const QByteArray& k, std::string_view x) { return view(k) < x; });
    // `lower_bound` lands on the first key not below the prefix. Only if that key starts with it
    // is some tick inside `p`.
    return it == index.sorted.cend() || !view(*it).starts_with(pv);
}

bool FolderSelection::isUntouched(const QString& path) const { return untouchedIndexed(path, index()); }

bool FolderSelection::hasUntouchedCopy(const Item& item) const {
    // A contained folder depends on its keeper alone.
    if (item.why.kind == Justification::Kind::contained) return isUntouched(item.why.keeper);
    for (const QString& m : item.why.members) {
        if (m != item.path && isUntouched(m)) return true;
    }
    return false;
}

std::optional<QString> FolderSelection::checkSelection() const {
    const Index& idx = index();
    // Ticks often share members, so each path's answer is computed once per check.
    QHash<QString, bool> memo;
    auto untouched = [&](const QString& p) {
        const auto it = memo.constFind(p);
        if (it != memo.constEnd()) return *it;
        const bool u = untouchedIndexed(p, idx);
        memo.insert(p, u);
        return u;
    };
    // The refusal names the earliest ticked path in tick order that lacks an untouched copy, which
    // may not be the one just ticked.
    for (const QString& p : m_order) {
        const Item* it = item(p);
        if (!it) continue;
        if (it->why.kind == Justification::Kind::contained) {
            if (!untouched(it->why.keeper)) return containedRefusal(p, it->why.keeper);
            continue;
        }
        const bool kept = std::any_of(it->why.members.cbegin(), it->why.members.cend(),
                                      [&](const QString& m) { return m != p && untouched(m); });
        if (!kept) return identicalRefusal(p);
    }
    return std::nullopt;
}

QStringList FolderSelection::outermost() const {
    const std::lock_guard lock(m_derived->mutex);
    // Cached until the next insert or remove.
    if (!m_derived->outermost) m_derived->outermost = std::make_shared<const QStringList>(findOutermost());
    return *m_derived->outermost;
}

QStringList FolderSelection::findOutermost() const {
    // Each path's bytes are made once; both sorts compare them in place.
    using Entry = std::pair<QByteArray, const QString*>;
    std::vector<Entry> sorted;
    sorted.reserve(std::size_t(m_order.size()));
    for (const QString& p : m_order) sorted.emplace_back(pathBytes(p), &p);
    std::sort(sorted.begin(), sorted.end(),
              [](const Entry& a, const Entry& b) { return paths::pathPrecedes(a.first, b.first); });
    std::vector<Entry> kept;
    for (const Entry& e : sorted) {
        // Only the last kept path is compared, so a nested tick is dropped only when
        // `pathPrecedes` places a folder's contents right after it.
        if (!kept.empty() && paths::isSameOrInside(e.first, kept.back().first)) continue;
        kept.push_back(e);
    }
    // The result is sorted again by plain bytes.
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    QStringList texts;
    texts.reserve(qsizetype(kept.size()));
    for (const Entry& e : kept) texts.append(*e.second);
    return texts;
}

std::uint64_t FolderSelection::totalBytes() const {
    std::uint64_t total = 0;
    for (const QString& p : outermost()) {
        // Only outermost ticks add their freed bytes, so nested ticks are not counted twice.
        if (const Item* it = item(p)) total += it->freed();
    }
    return total;
}

}  // namespace kelvaro::app
