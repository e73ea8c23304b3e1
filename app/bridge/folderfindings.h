// Identical folder sets, overlapping folder pairs and the request to delete
// folders: the values of the folder findings.
#pragma once

#include "keeprules.h"

namespace kelvaro::app {

enum class SetSort { reclaim, size, count };
inline constexpr std::array<SetSort, 3> kAllSetSorts = {SetSort::reclaim, SetSort::size, SetSort::count};
QString setSortRaw(SetSort s);

// Encode-only. The overlap query sends no sort.
struct FolderQuery {
    std::int64_t offset = 0;
    std::int64_t limit = 0;
    GroupFilters filters;
    std::optional<SetSort> sort;
    bool operator==(const FolderQuery&) const = default;
};
size_t qHash(const FolderQuery& q, size_t seed = 0) noexcept;
QString encodeQuery(const FolderQuery& query);

// One folder of an identical set; its path is its identity.
struct IdenticalDir {
    QString path;
    bool locked = false;
    std::int64_t newestMtime = 0;  // milliseconds since 1970
    std::uint64_t skippedEntries = 0;
    // Bytes of its files that keep a name outside it (hard links): removing
    // the folder leaves them on the disk. Only a set's detail tells; a
    // page row's copy, and an answer without it, reads 0.
    std::uint64_t linkedBytes = 0;
    bool operator==(const IdenticalDir&) const = default;
};

// One set of identical folders; its index is its identity. A page row lists
// at most 8 folders in `dirs`; the set's detail lists all.
struct IdenticalSet {
    std::int64_t index = 0;
    QString digest;
    std::int64_t count = 0;
    QString commonParent;
    std::uint64_t fileCount = 0;
    std::uint64_t bytes = 0;
    std::uint64_t reclaimable = 0;
    QList<IdenticalDir> dirs;
    bool operator==(const IdenticalSet&) const = default;
};

enum class OverlapRelation { sameContent, aInB, bInA, overlap };
QString overlapRelationRaw(OverlapRelation r);
std::optional<OverlapRelation> overlapRelationFromRaw(const QString& raw);

struct OverlapSide {
    QString path;
    bool locked = false;
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    std::int64_t newestMtime = 0;  // milliseconds since 1970
    std::uint64_t skippedEntries = 0;
    bool complete = false;  // an incomplete side is never treated as redundant
    std::uint64_t identicalCopies = 0;
    std::uint64_t sharedFiles = 0;
    std::uint64_t sharedBytes = 0;
    std::uint64_t onlyCount = 0;
    QStringList only;  // as many as the scan kept
    bool operator==(const OverlapSide&) const = default;
};

struct OverlapRow {
    OverlapRelation relation = OverlapRelation::overlap;
    OverlapSide a;
    OverlapSide b;
    bool operator==(const OverlapRow&) const = default;
    // Side a's path, a NUL, side b's path: a pair in swapped order differs.
    QString identity() const { return a.path + QChar(u'\0') + b.path; }
};

size_t qHash(const IdenticalDir& d, size_t seed = 0) noexcept;
size_t qHash(const IdenticalSet& s, size_t seed = 0) noexcept;
size_t qHash(const OverlapSide& s, size_t seed = 0) noexcept;
size_t qHash(const OverlapRow& r, size_t seed = 0) noexcept;

template <>
PageOut<IdenticalSet> decodeAnswer<PageOut<IdenticalSet>>(const QString& answer);
template <>
PageOut<OverlapRow> decodeAnswer<PageOut<OverlapRow>>(const QString& answer);
// The set-detail answer: every folder of one set.
template <>
QList<IdenticalDir> decodeAnswer<QList<IdenticalDir>>(const QString& answer);

// One folder to remove, with the folders of the same content that stay.
// A contained folder (every file of it is also in its keeper, which holds
// more) is sent with "contained": true, so that the engine compares its own
// files with their twins in the keeper instead of the whole trees; a folder
// of an identical set sends no such key.
struct FolderDeleteItem {
    QString path;
    QStringList keepers;
    std::uint64_t bytes = 0;
    bool contained = false;
    bool operator==(const FolderDeleteItem&) const = default;
};
size_t qHash(const FolderDeleteItem& i, size_t seed = 0) noexcept;
QString encodeQuery(const QList<FolderDeleteItem>& folders);

}  // namespace kelvaro::app
