#include "filetree.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <vector>

namespace kelvaro::app {
namespace {

// Identifiers are unique for the life of the process, across threads.
std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A UTF-16 unit placed so that units compare in code-point order: the
// surrogates (code points above U+FFFF) move above U+E000…U+FFFF.
inline char16_t codePointRank(char16_t c) {
    if (c < 0xD800) return c;
    return c >= 0xE000 ? char16_t(c - 0x800) : char16_t(c + 0x2000);
}

// The path's components with their canonically composed keys beside them.
// Composition never makes or removes a "/", so both splits line up; the
// fallback composes each component alone.
void splitPath(const QString& path, QStringList& names, QStringList& keys) {
    names = path.split(u'/', Qt::SkipEmptyParts);
    keys = path.normalized(QString::NormalizationForm_C).split(u'/', Qt::SkipEmptyParts);
    if (keys.size() != names.size()) {
        keys.clear();
        for (const QString& n : std::as_const(names)) keys.append(n.normalized(QString::NormalizationForm_C));
    }
}

// Names in the locale's order without regard to case. Sort keys are made
// once per name; the C locale has none that ignore case, so it compares.
class NameOrder {
public:
    NameOrder() : m_plain(QLocale().language() == QLocale::C) { m_collator.setCaseSensitivity(Qt::CaseInsensitive); }

    void sort(QList<FileTreeNode>& nodes) const {
        if (nodes.size() > 1) {
            std::vector<qsizetype> order(static_cast<std::size_t>(nodes.size()));
            std::iota(order.begin(), order.end(), 0);
            const auto folderFirst = [&](qsizetype a, qsizetype b) -> std::optional<bool> {
                if (nodes[a].isDirectory != nodes[b].isDirectory) return nodes[a].isDirectory;
                return std::nullopt;
            };
            if (m_plain) {
                std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
                    if (const auto f = folderFirst(a, b)) return *f;
                    return QString::compare(nodes[a].name, nodes[b].name, Qt::CaseInsensitive) < 0;
                });
            } else {
                std::vector<QCollatorSortKey> keys;
                keys.reserve(order.size());
                for (const FileTreeNode& n : std::as_const(nodes)) keys.push_back(m_collator.sortKey(n.name));
                std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
                    if (const auto f = folderFirst(a, b)) return *f;
                    return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0;
                });
            }
            QList<FileTreeNode> sorted;
            sorted.reserve(nodes.size());
            for (const qsizetype i : order) sorted.append(std::move(nodes[i]));
            nodes = std::move(sorted);
        }
        for (FileTreeNode& n : nodes)
            if (n.isDirectory) sort(n.children);
    }

private:
    QCollator m_collator;
    bool m_plain;
};

}  // namespace

bool codePointLess(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.utf16());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.utf16());
    for (qsizetype i = 0; i < n; ++i)
        if (pa[i] != pb[i]) return codePointRank(pa[i]) < codePointRank(pb[i]);
    return a.size() < b.size();
}

QList<FileTreeNode> buildFileTree(const QList<FileTreeEntry>& entries) {
    struct Record {
        QString key;
        FileTreeNode node;
    };
    std::vector<Record> records;
    QHash<QString, std::size_t> byKey;
    records.reserve(static_cast<std::size_t>(entries.size()));
    byKey.reserve(entries.size());

    QStringList names;
    QStringList keys;
    for (const FileTreeEntry& entry : entries) {
        splitPath(entry.path, names, keys);
        if (names.isEmpty()) continue;
        QString key;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (i > 0) key += u'/';
            key += keys[i];
            const bool last = i == names.size() - 1;
            const auto found = byKey.constFind(key);
            if (found == byKey.constEnd()) {
                byKey.insert(key, records.size());
                records.push_back({key, FileTreeNode{nextId(), names[i], !last, {}, {}}});
                if (last) records.back().node.status = entry.status;
            } else if (last) {
                // The later entry wins, over a file or a folder alike.
                records[*found].node = FileTreeNode{nextId(), names[i], false, {}, entry.status};
            }
        }
    }

    std::vector<std::size_t> sorted(records.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::sort(sorted.begin(), sorted.end(),
              [&](std::size_t a, std::size_t b) { return codePointLess(records[a].key, records[b].key); });

    // Descendants sort after their ancestors: walking backwards, every node
    // is complete before it moves into its parent, and children arrive in
    // descending key order.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        const QString& key = records[*it].key;
        const qsizetype slash = key.lastIndexOf(u'/');
        if (slash < 0) continue;
        const auto parent = byKey.constFind(key.left(slash));
        if (parent != byKey.constEnd()) records[*parent].node.children.append(std::move(records[*it].node));
    }

    QList<FileTreeNode> top;
    for (const std::size_t i : sorted)
        if (!records[i].key.contains(u'/')) top.append(std::move(records[i].node));
    records.clear();
    sortFileTree(top);
    return top;
}

void sortFileTree(QList<FileTreeNode>& nodes) { NameOrder().sort(nodes); }

QList<FileTreeNode> filterFileTree(const QList<FileTreeNode>& nodes, FileStatus status) {
    QList<FileTreeNode> out;
    for (const FileTreeNode& n : nodes) {
        if (n.isDirectory) {
            QList<FileTreeNode> kept = filterFileTree(n.children, status);
            if (kept.isEmpty()) continue;
            FileTreeNode copy{n.id, n.name, true, std::move(kept), n.status};
            out.append(std::move(copy));
        } else if (n.status == status) {
            out.append(n);
        }
    }
    return out;
}

QList<FileTreeEntry> sideEntries(const CompareResult& result, CompareSide side) {
    QList<FileTreeEntry> entries;
    const QStringList& own = side == CompareSide::A ? result.onlyInA : result.onlyInB;
    entries.reserve(result.identical.size() + result.modified.size() + own.size());
    for (const QString& p : result.identical) entries.append({p, FileStatus::identical});
    for (const QString& p : result.modified) entries.append({p, FileStatus::modified});
    const FileStatus ownStatus = side == CompareSide::A ? FileStatus::onlyA : FileStatus::onlyB;
    for (const QString& p : own) entries.append({p, ownStatus});
    return entries;
}

QList<FileTreeNode> treeNodes(const CompareResult& result, CompareSide side) {
    return buildFileTree(sideEntries(result, side));
}

}  // namespace kelvaro::app
