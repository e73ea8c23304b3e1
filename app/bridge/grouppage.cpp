/*
 * Decodes the engine's page of duplicate groups, encodes the group page query, and turns each
 * engine row into the view's GroupRow. On the view row, deleteIndices picks the copies a delete
 * removes. From that choice and the group's size and savings, reclaimBytes works out the bytes the
 * delete frees, and freedByCopy gives what one copy alone frees.
 */
#include "grouppage.h"

#include <algorithm>

#include "querywriters.h"

namespace kelvaro::app {
namespace {

using detail::Json;
using detail::JsonIn;

GroupPageRow readRow(const JsonIn& in) {
    GroupPageRow r;
    r.hash = in.at("hash").text();
    r.count = in.at("count").i64();
    r.size = in.at("size").u64();
    r.savings = in.at("savings").u64();
    r.files = in.pathsAt("files");
    // The parallel lists are read as they come, with no length check here; GroupRow::from copes
    // with unequal lengths.
    r.mtimes = in.at("mtimes").list([](const JsonIn& v) { return v.i64(); });
    r.keeper = in.optionalPath("keeper");
    r.locked = in.at("locked").list([](const JsonIn& v) { return v.flag(); });
    r.targets = in.at("targets").list([](const JsonIn& v) { return v.flag(); });
    // clones and linked stay absent when the engine leaves them out, unlike the required lists
    // above.
    if (const std::optional<JsonIn> c = in.optional("clones"))
        r.clones = c->list([](const JsonIn& v) { return v.u32(); });
    if (const std::optional<JsonIn> l = in.optional("linked"))
        r.linked = l->list([](const JsonIn& v) { return v.flag(); });
    r.bulk = in.at("bulk").flag();
    return r;
}

GroupPageOut readGroupPage(const JsonIn& in) { return detail::readPage<GroupPageOut>(in, readRow); }

}  // namespace

QString groupSortRaw(GroupSort s) {
    switch (s) {
    case GroupSort::savings: return QStringLiteral("savings");
    case GroupSort::size: return QStringLiteral("size");
    case GroupSort::count: return QStringLiteral("count");
    }
    return QString();
}

QString encodeQuery(const GroupPageQuery& q) {
    Json j = Json::object();
    j["offset"] = q.offset;
    j["limit"] = q.limit;
    j["sort"] = detail::utf8(groupSortRaw(q.sort));
    j["filters"] = detail::toJson(q.filters);
    // bulk is written only when there is a bulk selection; keep is always sent.
    if (q.bulk) j["bulk"] = detail::toJson(*q.bulk);
    j["keep"] = detail::toJson(q.keep);
    return detail::dump(j);
}

template <>
GroupPageOut decodeAnswer<GroupPageOut>(const QString& answer) {
    return detail::readAnswer(answer, readGroupPage);
}

size_t qHash(const FileRow& r, size_t seed) noexcept {
    // Hashes path and time only, while == also compares linked; equal rows still hash alike.
    return qHashMulti(seed, r.path, r.modified.toMSecsSinceEpoch());
}

GroupRow GroupRow::from(const GroupPageRow& row) {
    GroupRow g;
    g.hash = row.hash;
    g.count = row.count;
    g.size = row.size;
    g.savings = row.savings;
    // For example, 3 paths and 2 mtimes give 2 FileRows, and the third path is dropped.
    const qsizetype n = std::min(row.files.size(), row.mtimes.size());
    g.files.reserve(n);
    // value(i) answers false past the end, so copies past a short or missing list count as not
    // linked.
    const QList<bool> linked = row.linked.value_or(QList<bool>());
    for (qsizetype i = 0; i < n; ++i)
        g.files.append({row.files[i], QDateTime::fromMSecsSinceEpoch(row.mtimes[i], Qt::UTC), linked.value(i)});
    g.keeper = row.keeper;
    g.locked = row.locked;
    g.targets = row.targets;
    g.clones = row.clones.value_or(QList<std::uint32_t>());
    g.bulk = row.bulk;
    return g;
}

std::uint64_t GroupRow::reclaimBytes() const {
    const qsizetype going = deleteIndices().size();
    if (going == 0) return 0;
    const bool keeperListed = keeper && std::any_of(files.cbegin(), files.cend(),
                                                    [this](const FileRow& f) { return f.path == *keeper; });
    // Example: size 100, savings 300, four listed copies, the keeper among them, two going. Then
    // staying = 4 − 2 − 1 = 1, kept = 100, and the delete frees 200.
    const std::uint64_t staying = std::uint64_t(files.size() - going - (keeperListed ? 1 : 0));
    const std::uint64_t kept = size * staying;
    // Clamped so the unsigned subtraction never wraps when the staying copies outweigh the
    // savings.
    return kept >= savings ? 0 : savings - kept;
}

std::uint64_t GroupRow::freedByCopy(qsizetype index) const {
    // A negative or too-large index frees nothing instead of reading out of range.
    return index >= 0 && index < files.size() && !files[index].linked ? size : 0;
}

QList<int> GroupRow::deleteIndices() const {
    QList<int> out;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A copy with no target flag is never removed, and a missing lock flag counts as unlocked.
        if (i >= targets.size() || !targets[i]) continue;
        if (i < locked.size() && locked[i]) continue;
        // The keeper is matched by exact path and is left out even when it is targeted.
        if (keeper && files[i].path == *keeper) continue;
        out.append(static_cast<int>(i));
    }
    return out;
}

}  // namespace kelvaro::app
