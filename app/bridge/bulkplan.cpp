/*
 * Encodes facet, file-selection and plan queries as JSON text, and decodes facet pages and bulk
 * plans from the engine's answers, using the shared Json helpers. The readers go member by member
 * through JsonIn, and each writer builds one object key by key before dumping it. A bulk
 * selection's excluded set becomes a list before it is encoded.
 */
#include "bulkplan.h"

#include "querywriters.h"

namespace kelvaro::app {
namespace {

using detail::Json;
using detail::JsonIn;
using detail::utf8;

// The key is read with pathAt, as a path; count is read as signed and bytes as unsigned.
Facet readFacet(const JsonIn& in) { return {in.pathAt("key"), in.at("count").i64(), in.at("bytes").u64()}; }

BulkPlan readPlan(const JsonIn& in) {
    BulkPlan p;
    p.groups = in.at("groups").i64();
    p.files = in.at("files").u64();
    p.bytes = in.at("bytes").u64();
    p.locked = in.at("locked").u64();
    p.untouched = in.at("untouched").i64();
    p.from = detail::readFacetPage(in.at("from"));
    return p;
}

// QSet has no order, so two encodings of the same set can list the paths differently.
QStringList listOf(const QSet<QString>& set) { return QStringList(set.cbegin(), set.cend()); }

}  // namespace

QString facetByRaw(FacetBy by) {
    switch (by) {
    case FacetBy::location: return QStringLiteral("location");
    case FacetBy::name: return QStringLiteral("name");
    case FacetBy::type: return QStringLiteral("type");
    }
    // Not reached for the three enumerators; any other value yields an empty string.
    return QString();
}

// Hashes all three fields, matching the defaulted operator==, so equal facets hash alike.
size_t qHash(const Facet& f, size_t seed) noexcept { return qHashMulti(seed, f.key, f.count, f.bytes); }

namespace detail {

FacetPage readFacetPage(const JsonIn& in) {
    FacetPage page;
    // A missing base leaves the optional empty.
    page.base = in.optionalPath("base");
    page.facets = in.at("facets").list(readFacet);
    page.total = in.at("total").i64();
    return page;
}

Json toJson(const BulkSelection& s) {
    Json j = Json::object();
    j["filters"] = toJson(s.filters);
    j["excluded"] = jsonPaths(listOf(s.excluded));
    j["keep"] = toJson(s.keep);
    return j;
}

}  // namespace detail

QString encodeQuery(const FacetQuery& q) {
    Json j = Json::object();
    j["kind"] = utf8(q.kind);
    j["by"] = utf8(facetByRaw(q.by));
    j["filters"] = detail::toJson(q.filters);
    j["limit"] = q.limit;
    return detail::dump(j);
}

template <>
FacetPage decodeAnswer<FacetPage>(const QString& answer) {
    // Specialises the generic decodeAnswer by handing readFacetPage to readAnswer.
    return detail::readAnswer(answer, detail::readFacetPage);
}

QString encodeQuery(const FileSelection& s) {
    Json j = Json::object();
    if (s.rule) j["rule"] = detail::toJson(*s.rule);
    j["extra"] = detail::jsonPaths(s.extra);
    return detail::dump(j);
}

PlanQuery PlanQuery::from(const BulkSelection& s, const std::optional<QString>& under, std::int64_t limit) {
    return {s.filters, listOf(s.excluded), s.keep, under, limit};
}

QString encodeQuery(const PlanQuery& q) {
    Json j = Json::object();
    j["filters"] = detail::toJson(q.filters);
    j["excluded"] = detail::jsonPaths(q.excluded);
    j["keep"] = detail::toJson(q.keep);
    // under is written only when set, while limit is always written, including 0.
    if (q.under) j["under"] = detail::jsonPath(*q.under);
    j["limit"] = q.limit;
    return detail::dump(j);
}

template <>
BulkPlan decodeAnswer<BulkPlan>(const QString& answer) {
    // Specialises decodeAnswer for plans through the local readPlan.
    return detail::readAnswer(answer, readPlan);
}

}  // namespace kelvaro::app
