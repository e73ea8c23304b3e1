// The JSON forms of the records that several queries embed; only the
// bridge's own .cpp files include it.
#pragma once

#include "jsonio.h"

namespace kelvaro::app {
struct GroupFilters;
struct KeepSpec;
struct BulkSelection;
struct FacetPage;
}  // namespace kelvaro::app

namespace kelvaro::app::detail {

Json toJson(const GroupFilters& f);
Json toJson(const KeepSpec& k);
Json toJson(const BulkSelection& s);
FacetPage readFacetPage(const JsonIn& in);

// The rows, total and offset of one page, each row read by `read`.
template <class Page, class Row>
Page readPage(const JsonIn& in, Row (*read)(const JsonIn&)) {
    Page page;
    page.rows = in.at("rows").list(read);
    page.total = in.at("total").i64();
    page.offset = in.at("offset").i64();
    return page;
}

}  // namespace kelvaro::app::detail
