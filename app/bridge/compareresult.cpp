#include "compareresult.h"

#include "jsonio.h"

namespace kelvaro::app {
namespace {

using detail::JsonIn;

CompareSummary readSummary(const JsonIn& in) {
    return {in.at("identical_count").i64(), in.at("only_in_a_count").i64(), in.at("only_in_b_count").i64(),
            in.at("modified_count").i64()};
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
    return r;
}

}  // namespace

CompareResult decodeCompareResult(const QString& report) { return detail::readAnswer(report, readCompare); }

}  // namespace kelvaro::app
