// Facets (groups broken down by folder, name or type), the bulk selection
// with the delete request built on it, and the engine's plan of a bulk
// selection.
#pragma once

#include "keeprules.h"

#include <QSet>

namespace kelvaro::app {

enum class FacetBy { location, name, type };
inline constexpr std::array<FacetBy, 3> kAllFacetBys = {FacetBy::location, FacetBy::name, FacetBy::type};
QString facetByRaw(FacetBy by);

// Encode-only.
struct FacetQuery {
    QString kind = QStringLiteral("groups");  // what is counted; the application counts groups
    FacetBy by = FacetBy::location;
    GroupFilters filters;  // for the location breakdown, `under` is the folder listed
    std::int64_t limit = 0;
};
QString encodeQuery(const FacetQuery& query);

// One entry of a breakdown; its key is its identity.
struct Facet {
    QString key;
    std::int64_t count = 0;
    std::uint64_t bytes = 0;
    bool operator==(const Facet&) const = default;
};
size_t qHash(const Facet& f, size_t seed = 0) noexcept;

struct FacetPage {
    std::optional<QString> base;  // location breakdown only
    QList<Facet> facets;
    std::int64_t total = 0;  // distinct keys before the cut
};
template <>
FacetPage decodeAnswer<FacetPage>(const QString& answer);

// The bulk rule: in every group matching `filters`, the copies the keep rules
// do not keep, less the copies taken out by hand.
struct BulkSelection {
    GroupFilters filters;
    QSet<QString> excluded;
    KeepSpec keep;
    bool operator==(const BulkSelection&) const = default;
};

// What a delete of files removes: the bulk rule (when one is active) and the
// copies picked one by one. "rule" is left out when there is none.
struct FileSelection {
    std::optional<BulkSelection> rule;
    QStringList extra;
};
QString encodeQuery(const FileSelection& selection);

// Encode-only: the preview request of a bulk rule.
struct PlanQuery {
    GroupFilters filters;
    QStringList excluded;
    KeepSpec keep;
    std::optional<QString> under;  // the folder whose sub-folders `from` lists
    std::int64_t limit = 0;        // most entries of `from`
    // The rule's filters and keep copied, its excluded set as a list.
    static PlanQuery from(const BulkSelection& selection, const std::optional<QString>& under, std::int64_t limit);
};
QString encodeQuery(const PlanQuery& query);

struct BulkPlan {
    std::int64_t groups = 0;
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    std::uint64_t locked = 0;
    std::int64_t untouched = 0;
    FacetPage from;  // where the removed copies lie
};
template <>
BulkPlan decodeAnswer<BulkPlan>(const QString& answer);

}  // namespace kelvaro::app
