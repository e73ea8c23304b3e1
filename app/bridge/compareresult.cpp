/*
 * Converts the two-folder compare report between JSON text and CompareResult, in both directions.
 * readCompare reads the members in turn through JsonIn and hands the four counts to readSummary.
 * Each side's unread entries go to readUnread, which reads them with decodeScanSkip.
 * encodeCompareResult writes the same keys back, with each unread entry written as an object of
 * reason, path and dir.
 */
#include "compareresult.h"

#include "jsonio.h"

namespace kelvaro::app {
namespace {

using detail::JsonIn;

CompareSummary readSummary(const JsonIn& in) {
    // The braces follow CompareSummary's member order: identical, only in A, only in B, modified.
    return {in.at("identical_count").i64(), in.at("only_in_a_count").i64(), in.at("only_in_b_count").i64(),
            in.at("modified_count").i64()};
}

QList<ScanSkip> readUnread(const JsonIn& in, const char* key) {
    const std::optional<JsonIn> list = in.optional(key);
    // A missing unread list yields an empty list instead of a failure.
    return list ? list->list(decodeScanSkip) : QList<ScanSkip>();
}

CompareResult readCompare(const JsonIn& in) {
    CompareResult r;
    r.folderA = in.at("folder_a").text();
    r.folderB = in.at("folder_b").text();
    r.isIdentical = in.at("is_identical").flag();
    r.summary = readSummary(in.at("summary"));
    r.identical = in.at("identical").texts();
    r.onlyInA = in.at("only_in_a").texts();
    r.onlyInB = in.at("only_in_b").texts();
    r.modified = in.at("modified").texts();
    r.unreadInA = readUnread(in, "unread_in_a");
    r.unreadInB = readUnread(in, "unread_in_b");
    return r;
}

}  // namespace

CompareResult decodeCompareResult(const QString& report) { return detail::readAnswer(report, readCompare); }

QString encodeCompareResult(const CompareResult& r) {
    using detail::Json;
    using detail::jsonTexts;
    using detail::utf8;
    Json summary = Json::object();
    summary["identical_count"] = r.summary.identicalCount;
    summary["only_in_a_count"] = r.summary.onlyInACount;
    summary["only_in_b_count"] = r.summary.onlyInBCount;
    summary["modified_count"] = r.summary.modifiedCount;
    Json out = Json::object();
    out["folder_a"] = utf8(r.folderA);
    out["folder_b"] = utf8(r.folderB);
    out["is_identical"] = r.isIdentical;
    out["summary"] = std::move(summary);
    out["identical"] = jsonTexts(r.identical);
    out["only_in_a"] = jsonTexts(r.onlyInA);
    out["only_in_b"] = jsonTexts(r.onlyInB);
    out["modified"] = jsonTexts(r.modified);
    // One loop writes both sides; each pair holds the key and a pointer to that side's list, so
    // both lists share one entry format.
    for (const auto& [key, unread] : {std::pair{"unread_in_a", &r.unreadInA}, std::pair{"unread_in_b", &r.unreadInB}}) {
        Json list = Json::array();
        for (const ScanSkip& s : *unread)
            list.push_back(Json{{"reason", utf8(scanSkipReasonRaw(s.reason))}, {"path", utf8(s.path)}, {"dir", s.dir}});
        // Both keys are always written, as empty arrays when a side read everything.
        out[key] = std::move(list);
    }
    return detail::dump(out);
}

}  // namespace kelvaro::app
