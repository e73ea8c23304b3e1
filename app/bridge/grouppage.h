// A page of duplicate groups: the query, the rows as the engine writes them,
// the rows as the views use them, and which copies a delete would remove.
#pragma once

#include "keeprules.h"

#include <QDateTime>

namespace kelvaro::app {

enum class GroupSort { savings, size, count };
QString groupSortRaw(GroupSort s);

// Encode-only. "bulk" is left out when there is no bulk selection.
struct GroupPageQuery {
    std::int64_t offset = 0;
    std::int64_t limit = 0;
    GroupSort sort = GroupSort::savings;
    GroupFilters filters;
    std::optional<GroupFilters> bulk;
    KeepSpec keep;
};
QString encodeQuery(const GroupPageQuery& query);

// One group as the engine writes it. The per-copy lists are parallel and
// hold at most the first 50 copies; `count` counts them all.
struct GroupPageRow {
    QString hash;
    std::int64_t count = 0;
    std::uint64_t size = 0;
    std::uint64_t savings = 0;
    QStringList files;
    QList<std::int64_t> mtimes;  // milliseconds since 1970
    std::optional<QString> keeper;
    QList<bool> locked;
    QList<bool> targets;
    std::optional<QList<std::uint32_t>> clones;
    std::optional<QList<bool>> linked;
    bool bulk = false;
};
using GroupPageOut = PageOut<GroupPageRow>;
template <>
GroupPageOut decodeAnswer<GroupPageOut>(const QString& answer);

// One copy as the views show it; its path is its identity.
struct FileRow {
    QString path;
    QDateTime modified;
    // The copy's file keeps another name (a hard link): removing this name
    // frees no space. False when the engine sent no word of it.
    bool linked = false;
    bool operator==(const FileRow&) const = default;
};
size_t qHash(const FileRow& r, size_t seed = 0) noexcept;

// One group as the views show it; its hash is its identity.
struct GroupRow {
    QString hash;
    std::int64_t count = 0;
    std::uint64_t size = 0;
    std::uint64_t savings = 0;
    QList<FileRow> files;
    std::optional<QString> keeper;
    QList<bool> locked;
    QList<bool> targets;
    QList<std::uint32_t> clones;  // empty when the engine sent none
    bool bulk = false;

    // Files paired with their times (the shorter list decides), missing
    // clones as an empty list, copies past a missing or short "linked" list
    // as not linked.
    static GroupRow from(const GroupPageRow& row);
    // The copies a delete of this group removes: targeted, not locked, not
    // the keeper; never an index past the end of `targets`.
    QList<int> deleteIndices() const;
    // The bytes that delete frees: what the row shows to reclaim, and what
    // the results' reclaim total adds up. The group's savings less the
    // listed copies that stay besides the keeper (protected or not
    // targeted); nothing when no copy goes.
    std::uint64_t reclaimBytes() const;
    // The bytes removing copy `index` on its own frees: the group's size,
    // or nothing when the copy's file keeps another name or the index is
    // past the listed copies.
    std::uint64_t freedByCopy(qsizetype index) const;
};

}  // namespace kelvaro::app
