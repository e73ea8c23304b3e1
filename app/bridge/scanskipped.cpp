#include "scanskipped.h"

#include "jsonio.h"

namespace kelvaro::app {

namespace {

constexpr std::pair<ScanSkipReason, const char*> kScanSkipReasons[] = {
    {ScanSkipReason::unreadable, "unreadable"},
    {ScanSkipReason::denied, "denied"},
    {ScanSkipReason::tooLong, "too_long"},
};

ScanSkip readScanSkip(const detail::JsonIn& in) {
    return {in.at("reason").oneOf(scanSkipReasonFromRaw), in.pathAt("path"), in.at("dir").flag()};
}

ScanSkipped readScanSkipped(const detail::JsonIn& in) {
    return {in.at("items").list(readScanSkip), in.at("total").i64(), in.at("offset").i64()};
}

}  // namespace

QString scanSkipReasonRaw(ScanSkipReason reason) {
    for (const auto& [r, raw] : kScanSkipReasons)
        if (r == reason) return QString::fromLatin1(raw);
    return QString();
}

std::optional<ScanSkipReason> scanSkipReasonFromRaw(const QString& raw) {
    for (const auto& [r, text] : kScanSkipReasons)
        if (raw == QLatin1String(text)) return r;
    return std::nullopt;
}

QString encodeQuery(const ScanSkippedQuery& q) {
    detail::Json j = detail::Json::object();
    j["offset"] = q.offset;
    j["limit"] = q.limit;
    return detail::dump(j);
}

template <>
ScanSkipped decodeAnswer<ScanSkipped>(const QString& a) {
    return detail::readAnswer(a, readScanSkipped);
}

}  // namespace kelvaro::app
