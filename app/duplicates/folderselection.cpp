#include "folderselection.h"

#include "pathkey.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

QByteArray normalised(QByteArray p) {
    if (p.size() >= 2 && p.endsWith('/')) p.chop(1);
    return p;
}

QByteArray keyOf(const QString& path) { return normalised(pathBytes(path)); }

bool sameOrInsideNormalised(const QByteArray& a, const QByteArray& b) {
    if (a == b) return true;
    if (b == "/") return !a.isEmpty() && a.front() == '/';
    if (b.size() >= a.size()) return false;
    return a.startsWith(b) && a.at(b.size()) == '/';
}

// The prefix every folder strictly inside `p` begins with.
QByteArray insidePrefix(const QByteArray& p) { return p == "/" ? p : p + '/'; }

bool utf8Less(const QString& a, const QString& b) { return pathBytes(a) < pathBytes(b); }

QString identicalRefusal(const QString& path) {
    return QStringLiteral("Every other copy of “") + shownPath(path) +
           QStringLiteral("” is selected too, or has something selected inside it. Keep at least one copy "
                          "completely untouched.");
}

QString containedRefusal(const QString& path, const QString& keeper) {
    return QStringLiteral("“") + shownPath(path) + QStringLiteral("” is only safe to delete while “") + shownPath(keeper) +
           QStringLiteral("” stays untouched, but that folder (or something inside it) is selected as well.");
}

}  // namespace

bool isSameOrInside(const QByteArray& a, const QByteArray& b) {
    return sameOrInsideNormalised(normalised(a), normalised(b));
}

bool isSameOrInside(const QString& a, const QString& b) { return isSameOrInside(pathBytes(a), pathBytes(b)); }

QList<QByteArray> pathComponents(const QByteArray& path) { return normalised(path).split('/'); }

bool pathPrecedes(const QByteArray& a, const QByteArray& b) {
    // Piece by piece with unsigned bytes and a prefix first is byte order in
    // which "/" ranks below every other byte (a path holds no NUL): the piece
    // that ends first meets a "/" or its path's end where the other goes on.
    // Compared in place: sorting thousands of folders splits nothing.
    const qsizetype na = a.size() >= 2 && a.endsWith('/') ? a.size() - 1 : a.size();
    const qsizetype nb = b.size() >= 2 && b.endsWith('/') ? b.size() - 1 : b.size();
    const qsizetype shared = std::min(na, nb);
    for (qsizetype i = 0; i < shared; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        const int rx = x == '/' ? 0 : x + 1;
        const int ry = y == '/' ? 0 : y + 1;
        return rx < ry;
    }
    return na < nb;
}

bool pathPrecedes(const QString& a, const QString& b) { return pathPrecedes(pathBytes(a), pathBytes(b)); }

const FolderSelection::Item* FolderSelection::item(const QString& path) const {
    const auto it = m_items.constFind(path);
    return it == m_items.constEnd() ? nullptr : &*it;
}

void FolderSelection::insert(const Item& item) {
    if (!m_items.contains(item.path)) m_order.append(item.path);
    m_items.insert(item.path, item);
    m_index.reset();
    m_outermost.reset();
}

void FolderSelection::remove(const QStringList& paths) {
    bool changed = false;
    for (const QString& p : paths) changed |= m_items.remove(p);
    const qsizetype before = m_order.size();
    if (!paths.isEmpty()) {
        const QSet<QString> gone(paths.cbegin(), paths.cend());
        m_order.removeIf([&gone](const QString& p) { return gone.contains(p); });
    }
    if (changed || m_order.size() != before) {
        m_index.reset();
        m_outermost.reset();
    }
}

std::pair<FolderSelection, std::optional<QString>> FolderSelection::toggling(const Item& item) const {
    FolderSelection copy = *this;
    if (m_items.contains(item.path)) {
        copy.remove({item.path});
        return {copy, std::nullopt};
    }
    copy.insert(item);
    if (auto refusal = copy.checkSelection()) return {*this, refusal};
    return {copy, std::nullopt};
}

const FolderSelection::Index& FolderSelection::index() const {
    if (!m_index) {
        auto built = std::make_shared<Index>();
        for (const QString& p : m_order) built->sorted.insert(keyOf(p));
        m_index = std::move(built);
    }
    return *m_index;
}

bool FolderSelection::untouchedIndexed(const QString& path, const Index& index) const {
    if (m_items.contains(path)) return false;
    const QByteArray p = keyOf(path);
    const auto& sorted = index.sorted;
    // A ticked folder that is `p` or holds it: `p` itself, or `p` cut just
    // before one of its "/" bytes, or the root.
    if (sorted.count(p) != 0) return false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p.at(i) == '/' && sorted.count(p.left(i)) != 0) return false;
    }
    if (p.startsWith('/') && sorted.count(QByteArrayLiteral("/")) != 0) return false;
    // A ticked folder inside `p`: those all begin with the same bytes, so in
    // byte order they sit together from the first one on.
    const QByteArray prefix = insidePrefix(p);
    const auto it = sorted.lower_bound(prefix);
    return it == sorted.end() || !it->startsWith(prefix);
}

bool FolderSelection::isUntouched(const QString& path) const { return untouchedIndexed(path, index()); }

bool FolderSelection::hasUntouchedCopy(const Item& item) const {
    if (item.why.kind == Justification::Kind::contained) return isUntouched(item.why.keeper);
    for (const QString& m : item.why.members) {
        if (m != item.path && isUntouched(m)) return true;
    }
    return false;
}

std::optional<QString> FolderSelection::checkSelection() const {
    const Index& idx = index();
    QHash<QString, bool> memo;
    auto untouched = [&](const QString& p) {
        const auto it = memo.constFind(p);
        if (it != memo.constEnd()) return *it;
        const bool u = untouchedIndexed(p, idx);
        memo.insert(p, u);
        return u;
    };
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
    if (!m_outermost) m_outermost = std::make_shared<const QStringList>(findOutermost());
    return *m_outermost;
}

QStringList FolderSelection::findOutermost() const {
    QList<QByteArray> sorted;
    sorted.reserve(m_order.size());
    QHash<QByteArray, QString> textOf;
    for (const QString& p : m_order) {
        const QByteArray bytes = pathBytes(p);
        sorted.append(bytes);
        textOf.insert(bytes, p);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const QByteArray& a, const QByteArray& b) { return pathPrecedes(a, b); });
    QStringList kept;
    QByteArray last;
    bool any = false;
    for (const QByteArray& p : sorted) {
        if (any && isSameOrInside(p, last)) continue;
        kept.append(textOf.value(p));
        last = p;
        any = true;
    }
    std::sort(kept.begin(), kept.end(), utf8Less);
    return kept;
}

std::uint64_t FolderSelection::totalBytes() const {
    std::uint64_t total = 0;
    for (const QString& p : outermost()) {
        if (const Item* it = item(p)) total += it->bytes;
    }
    return total;
}

}  // namespace kelvaro::app
