// scan_skipped: the entries a duplicate scan had to leave out, in pages.
#include "json/json_writer.h"
#include "kelvaro/engine.h"
#include "queries/path_names.h"
#include "queries/results_access.h"
#include "walk/left_out.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

using namespace kelvaro::engine;

namespace {

constexpr uint64_t kDefaultRows = 100;
constexpr uint64_t kMaxRows = 500;

struct SkippedPage {
    uint64_t offset = 0;
    uint64_t limit = kDefaultRows;
};

// A page bound: a JSON number with a whole value of 0 or more. A string
// holding a number, null, a negative or a fractional value is refused with
// `message`: the query is valid JSON, the value is what is wrong.
uint64_t readPageBound(const JsonValue& value, std::string_view message) {
    if (value.kind != JsonValue::Kind::Number) throw InvalidQueryValue{message};
    const std::optional<uint64_t> n = wholeNumberOf(value.text);
    if (!n) throw InvalidQueryValue{message};
    return *n;
}

SkippedPage parseSkippedPage(const char* text) {
    const JsonValue q = parseQueryObject(text);
    SkippedPage page;
    if (const auto* v = q.find("offset"))
        page.offset = readPageBound(*v, "skipped-entries query: \"offset\" must be a whole number of 0 or more");
    if (const auto* v = q.find("limit"))
        page.limit = readPageBound(*v, "skipped-entries query: \"limit\" must be a whole number of 0 or more");
    return page;
}

}  // namespace

extern "C" KELVARO_API const char* scan_skipped(kv_results* results, const char* query) {
    if (results == nullptr || query == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "skipped-entries query is not valid JSON", [&] {
        const SkippedPage page = parseSkippedPage(query);
        // Files written before the list have none (offset and count 0).
        const TableEntry& table = h.header.leftOut;
        const uint64_t total = table.count;
        const uint64_t start = std::min(page.offset, total);
        const uint64_t end = std::min(saturatingAdd(start, std::min(page.limit, kMaxRows)), total);
        // Every record is checked before anything is written.
        struct Row {
            std::string_view path;
            uint8_t reason;
            bool isFolder;
        };
        std::vector<Row> rows;
        rows.reserve(end - start);
        for (uint64_t i = start; i < end; ++i) {
            const LeftOutRecord r = decodeLeftOut(h.map + table.offset + i * kLeftOutRecordSize);
            const auto path = h.poolString(r.path);
            if (!path) throwCorrupt();
            rows.push_back(Row{*path, r.reason, r.isFolder});
        }
        json::Writer w(h.answer);
        w.beginObject();
        w.key("items");
        w.beginArray();
        for (const Row& row : rows) {
            w.beginObject();
            w.key("reason");
            w.string(leftOutReasonName(row.reason));
            writePathMember(w, "path", row.path);
            w.key("dir");
            w.boolean(row.isFolder);
            w.endObject();
        }
        w.endArray();
        w.key("total");
        w.number(total);
        w.key("offset");
        w.number(page.offset);
        w.endObject();
    });
}
