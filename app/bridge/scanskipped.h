// What a duplicate scan left out: the entries it could not read, as the
// results list them page by page, with the query that asks for a page.
#pragma once

#include "jsoncodec.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

// Why an entry was left out: it could not be opened or read, the account
// may not open it, or its path is past the length limit.
enum class ScanSkipReason { unreadable, denied, tooLong };
QString scanSkipReasonRaw(ScanSkipReason reason);
std::optional<ScanSkipReason> scanSkipReasonFromRaw(const QString& raw);
// The reason as a sheet's badge names it: "Could not be read", "No
// permission", "Path too long".
QString scanSkipReasonTitle(ScanSkipReason reason);
// Why entries of this reason could not be read; the caller adds what they
// are missing from.
QString scanSkipReasonCause(ScanSkipReason reason);

struct ScanSkip {
    ScanSkipReason reason = ScanSkipReason::unreadable;
    QString path;  // a path key (pathkey.h)
    bool dir = false;
    bool operator==(const ScanSkip&) const = default;
};

namespace detail {
class JsonIn;
}
// One entry as the engine writes it: {"reason", "path" (with "path_bytes"
// when the engine sends the exact bytes), "dir"}. Throws DecodeError.
ScanSkip decodeScanSkip(const detail::JsonIn& in);

// One page, in walk order; `total` counts every entry left out.
struct ScanSkipped {
    QList<ScanSkip> items;
    std::int64_t total = 0;
    std::int64_t offset = 0;
};

struct ScanSkippedQuery {
    std::int64_t offset = 0;
    std::int64_t limit = 100;
    bool operator==(const ScanSkippedQuery&) const = default;
};

QString encodeQuery(const ScanSkippedQuery& q);
template <>
ScanSkipped decodeAnswer<ScanSkipped>(const QString& answer);

}  // namespace kelvaro::app
