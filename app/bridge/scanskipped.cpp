/*
 * Maps the skip reasons to and from the engine's raw text through one shared table, and gives each
 * reason its display title and its cause text. It also encodes the page query as a JSON object and
 * decodes a page answer into ScanSkipped.
 */
#include "scanskipped.h"

#include "jsonio.h"

namespace kelvaro::app {

namespace {

// Both directions read this table, so a reason missing here would encode as empty text and its raw
// text would fail to decode.
constexpr std::pair<ScanSkipReason, const char*> kScanSkipReasons[] = {
    {ScanSkipReason::unreadable, "unreadable"},
    {ScanSkipReason::denied, "denied"},
    {ScanSkipReason::tooLong, "too_long"},
};

ScanSkipped readScanSkipped(const detail::JsonIn& in) {
    // The braced list follows the member order of ScanSkipped: items, total, offset.
    return {in.at("items").list(decodeScanSkip), in.at("total").i64(), in.at("offset").i64()};
}

}  // namespace

ScanSkip decodeScanSkip(const detail::JsonIn& in) {
    // Reason text that scanSkipReasonFromRaw does not know is rejected through oneOf.
    return {in.at("reason").oneOf(scanSkipReasonFromRaw), in.pathAt("path"), in.at("dir").flag()};
}

QString scanSkipReasonRaw(ScanSkipReason reason) {
    for (const auto& [r, raw] : kScanSkipReasons)
        if (r == reason) return QString::fromLatin1(raw);
    // Reached only for a value outside the table.
    return QString();
}

std::optional<ScanSkipReason> scanSkipReasonFromRaw(const QString& raw) {
    for (const auto& [r, text] : kScanSkipReasons)
        if (raw == QLatin1String(text)) return r;
    return std::nullopt;
}

QString scanSkipReasonTitle(ScanSkipReason reason) {
    switch (reason) {
    case ScanSkipReason::unreadable: return QStringLiteral("Could not be read");
    case ScanSkipReason::denied: return QStringLiteral("No permission");
    case ScanSkipReason::tooLong: return QStringLiteral("Path too long");
    }
    // The switch covers all three reasons, so this is reached only for a value outside the
    // enumerators.
    return QString();
}

QString scanSkipReasonCause(ScanSkipReason reason) {
    switch (reason) {
    case ScanSkipReason::unreadable: return QStringLiteral("These could not be opened or read to the end.");
    case ScanSkipReason::denied:
        return QStringLiteral(
            "Your account does not have permission to open these, because they belong to another "
            "user or to the system.");
    case ScanSkipReason::tooLong: return QStringLiteral("Their path is longer than the system can open.");
    }
    return QString();
}

QString encodeQuery(const ScanSkippedQuery& q) {
    detail::Json j = detail::Json::object();
    // Only offset and limit are sent; the default query encodes as {"offset":0,"limit":100}.
    j["offset"] = q.offset;
    j["limit"] = q.limit;
    return detail::dump(j);
}

template <>
ScanSkipped decodeAnswer<ScanSkipped>(const QString& a) {
    return detail::readAnswer(a, readScanSkipped);
}

}  // namespace kelvaro::app
