// Text forms for people, shared by the duplicates report and the export:
// ISO-8601 UTC time stamps and binary-unit byte counts.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvaro::engine {

inline constexpr size_t kIsoUtcBuffer = 24;
inline constexpr size_t kHumanSizeBuffer = 64;

// "YYYY-MM-DDTHH:MM:SSZ" for `seconds` since 1970 UTC in the proleptic
// Gregorian calendar. The year has at least four digits and keeps every digit
// it has; a negative time counts as 0, and a time whose text would not fit the
// 24 bytes (a year of nine digits or more) gives "1970-01-01T00:00:00Z".
// The text is placed in `buffer` (not NUL-terminated) and returned. Reentrant.
std::string_view formatIsoUtc(int64_t seconds, char (&buffer)[kIsoUtcBuffer]);

// "N B" below 1,024 bytes, else the value in KB, MB, GB or TB (powers of 1,024,
// nothing above TB) with two decimals, rounded half up on the shortest decimal
// form of the value: 1,152 bytes are "1.13 KB". The unit is chosen before
// rounding, so 1,048,575 bytes are "1024.00 KB". Reentrant.
std::string_view formatHumanSize(uint64_t bytes, char (&buffer)[kHumanSizeBuffer]);

}  // namespace kelvaro::engine
