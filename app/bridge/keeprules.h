// The filters that narrow duplicate groups (or folder sets) and the keep
// rules that decide which copy of each group stays; every results query
// carries them.
#pragma once

#include "jsoncodec.h"

#include <QHashFunctions>
#include <QList>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace kelvaro::app {

// Encode-only. An absent optional is left out of the object, never null.
struct GroupFilters {
    QString text;                // empty: no text filter
    std::uint64_t minBytes = 0;  // 0: no limit
    bool redundantOnly = false;  // folder findings only; the files screen sends false
    std::optional<QString> under;
    std::optional<QString> name;
    std::optional<QString> ext;
    bool operator==(const GroupFilters&) const = default;
};

enum class KeepFallback { oldest, newest, shortestPath };
inline constexpr std::array<KeepFallback, 3> kAllKeepFallbacks = {KeepFallback::oldest, KeepFallback::newest,
                                                                  KeepFallback::shortestPath};
QString keepFallbackRaw(KeepFallback f);
std::optional<KeepFallback> keepFallbackFromRaw(const QString& raw);

// The keep rule of the copies with one extension.
struct KeepTypeRule {
    QString ext;
    QStringList preferUnder;
    QStringList avoidUnder;
    KeepFallback fallback = KeepFallback::oldest;
    bool operator==(const KeepTypeRule&) const = default;
};

// The copy the user pinned as the keeper of one group.
struct KeepPin {
    QString hash;
    QString path;
    bool operator==(const KeepPin&) const = default;
};

// Every field is always written; empty lists as empty arrays.
struct KeepSpec {
    QStringList preferUnder;
    QStringList avoidUnder;
    KeepFallback fallback = KeepFallback::oldest;
    QList<KeepTypeRule> byType;
    QList<KeepPin> pins;
    QStringList deleteOnlyUnder;  // empty: anywhere
    bool operator==(const KeepSpec&) const = default;
};

size_t qHash(const GroupFilters& f, size_t seed = 0) noexcept;
size_t qHash(const KeepTypeRule& r, size_t seed = 0) noexcept;
size_t qHash(const KeepPin& p, size_t seed = 0) noexcept;
size_t qHash(const KeepSpec& k, size_t seed = 0) noexcept;

// The wire form (snake_case keys), as sent inside the queries.
template <>
KeepSpec decodeAnswer<KeepSpec>(const QString& text);

// The stored form of the per-extension rules in the user's settings: keys
// are the field names themselves ("preferUnder"), not the wire keys. A list
// that does not decode throws DecodeError.
QString encodeStoredKeepTypeRules(const QList<KeepTypeRule>& rules);
QList<KeepTypeRule> decodeStoredKeepTypeRules(const QString& text);

}  // namespace kelvaro::app
