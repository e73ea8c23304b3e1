/*
 * Decodes the engine's JSON answers about identical folder sets and overlapping folder pairs into
 * their value types. It also encodes the folder page query and the folder delete request as JSON
 * text. Each reader pulls its fields by name through JsonIn, and the row readers are handed to the
 * shared page and answer readers of querywriters.h. The raw names of the sort and relation enums
 * map both ways here. Each qHash overload hashes exactly the fields the defaulted == compares, so
 * equal values hash alike.
 */
#include "folderfindings.h"

#include "querywriters.h"

namespace kelvaro::app {
namespace {

using detail::Json;
using detail::JsonIn;
using detail::utf8;

// The relations that overlapRelationFromRaw tries, in order; a relation left out of this array
// could never be decoded.
constexpr std::array<OverlapRelation, 4> kRelations = {OverlapRelation::sameContent, OverlapRelation::aInB,
                                                       OverlapRelation::bInA, OverlapRelation::overlap};

IdenticalDir readDir(const JsonIn& in) {
    // A missing linked_bytes reads 0, as a page row's copy of a folder leaves it out; the other
    // four fields are read through at().
    const std::optional<JsonIn> linked = in.optional("linked_bytes");
    return {in.pathAt("path"), in.at("locked").flag(), in.at("newest_mtime").i64(), in.at("skipped_entries").u64(),
            linked ? linked->u64() : 0};
}

IdenticalSet readSet(const JsonIn& in) {
    IdenticalSet s;
    s.index = in.at("index").i64();
    s.digest = in.at("digest").text();
    s.count = in.at("count").i64();
    s.commonParent = in.pathAt("common_parent");
    s.fileCount = in.at("file_count").u64();
    s.bytes = in.at("bytes").u64();
    s.reclaimable = in.at("reclaimable").u64();
    // Every folder goes through readDir, so a page row's short list and the detail's full list
    // share one reader.
    s.dirs = in.at("dirs").list(readDir);
    return s;
}

OverlapSide readSide(const JsonIn& in) {
    OverlapSide s;
    s.path = in.pathAt("path");
    s.locked = in.at("locked").flag();
    s.files = in.at("files").u64();
    s.bytes = in.at("bytes").u64();
    s.newestMtime = in.at("newest_mtime").i64();
    s.skippedEntries = in.at("skipped_entries").u64();
    s.complete = in.at("complete").flag();
    s.identicalCopies = in.at("identical_copies").u64();
    s.sharedFiles = in.at("shared_files").u64();
    s.sharedBytes = in.at("shared_bytes").u64();
    s.onlyCount = in.at("only_count").u64();
    s.only = in.pathsAt("only");
    return s;
}

OverlapRow readOverlap(const JsonIn& in) {
    // The relation text maps through overlapRelationFromRaw, which answers nothing for a name
    // outside the four; the two sides come from the nested objects "a" and "b".
    return {in.at("relation").oneOf(overlapRelationFromRaw), readSide(in.at("a")), readSide(in.at("b"))};
}

PageOut<IdenticalSet> readSetPage(const JsonIn& in) { return detail::readPage<PageOut<IdenticalSet>>(in, readSet); }
PageOut<OverlapRow> readOverlapPage(const JsonIn& in) { return detail::readPage<PageOut<OverlapRow>>(in, readOverlap); }

}  // namespace

QString setSortRaw(SetSort s) {
    switch (s) {
    case SetSort::reclaim: return QStringLiteral("reclaim");
    case SetSort::size: return QStringLiteral("size");
    case SetSort::count: return QStringLiteral("count");
    }
    // An enum value outside the three cases falls through to an empty string.
    return QString();
}

QString overlapRelationRaw(OverlapRelation r) {
    switch (r) {
    case OverlapRelation::sameContent: return QStringLiteral("same_content");
    case OverlapRelation::aInB: return QStringLiteral("a_in_b");
    case OverlapRelation::bInA: return QStringLiteral("b_in_a");
    case OverlapRelation::overlap: return QStringLiteral("overlap");
    }
    // As with the sorts, a value outside the four cases gives an empty string.
    return QString();
}

// Compares the raw names exactly, so case matters: "same_content" gives sameContent, while
// "Same_Content" gives nothing.
std::optional<OverlapRelation> overlapRelationFromRaw(const QString& raw) {
    for (const OverlapRelation r : kRelations)
        if (overlapRelationRaw(r) == raw) return r;
    return std::nullopt;
}

QString encodeQuery(const FolderQuery& q) {
    Json j = Json::object();
    j["offset"] = q.offset;
    j["limit"] = q.limit;
    j["filters"] = detail::toJson(q.filters);
    // Without a sort the key is left out altogether, which is how the overlap query is sent.
    if (q.sort) j["sort"] = utf8(setSortRaw(*q.sort));
    return detail::dump(j);
}

// One object per folder, in the order given; an empty list encodes as an empty array.
QString encodeQuery(const QList<FolderDeleteItem>& folders) {
    Json a = Json::array();
    for (const FolderDeleteItem& f : folders) {
        Json j = Json::object();
        j["path"] = detail::jsonPath(f.path);
        j["keepers"] = detail::jsonPaths(f.keepers);
        j["bytes"] = f.bytes;
        if (f.contained) j["contained"] = true;
        a.push_back(std::move(j));
    }
    return detail::dump(a);
}

size_t qHash(const FolderQuery& q, size_t seed) noexcept {
    // Both has_value and the sort (or -1) go in, so an unsorted query hashes apart from one sorted
    // by reclaim.
    return qHashMulti(seed, q.offset, q.limit, q.filters, q.sort.has_value(), q.sort ? int(*q.sort) : -1);
}
size_t qHash(const IdenticalDir& d, size_t seed) noexcept {
    return qHashMulti(seed, d.path, d.locked, d.newestMtime, d.skippedEntries, d.linkedBytes);
}
size_t qHash(const IdenticalSet& s, size_t seed) noexcept {
    return qHashMulti(seed, s.index, s.digest, s.count, s.commonParent, s.fileCount, s.bytes, s.reclaimable, s.dirs);
}
size_t qHash(const OverlapSide& s, size_t seed) noexcept {
    return qHashMulti(seed, s.path, s.locked, s.files, s.bytes, s.newestMtime, s.skippedEntries, s.complete,
                      s.identicalCopies, s.sharedFiles, s.sharedBytes, s.onlyCount, s.only);
}
// The relation goes in as its int. The sides go in order, a then b, matching identity(), where a
// swapped pair is a different row.
size_t qHash(const OverlapRow& r, size_t seed) noexcept { return qHashMulti(seed, int(r.relation), r.a, r.b); }
size_t qHash(const FolderDeleteItem& i, size_t seed) noexcept {
    return qHashMulti(seed, i.path, i.keepers, i.bytes, i.contained);
}

// The folder answers that decodeAnswer dispatches to: a page of sets, a page of overlap rows, and
// one set's full folder list.
template <>
PageOut<IdenticalSet> decodeAnswer<PageOut<IdenticalSet>>(const QString& answer) {
    return detail::readAnswer(answer, readSetPage);
}
template <>
PageOut<OverlapRow> decodeAnswer<PageOut<OverlapRow>>(const QString& answer) {
    return detail::readAnswer(answer, readOverlapPage);
}
template <>
QList<IdenticalDir> decodeAnswer<QList<IdenticalDir>>(const QString& answer) {
    // The set detail is read as a plain list of folders, not as a page.
    return detail::readListAnswer(answer, readDir);
}

}  // namespace kelvaro::app
