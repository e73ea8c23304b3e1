// Strict reading of the JSON texts the host sends: queries, selections,
// folder lists and protected-location lists.
//
// The whole text is parsed into a small tree first. Parsing refuses what no
// query may hold anywhere: malformed JSON, text after the document, a key
// given twice in any object, a lone surrogate escape, nesting deeper than
// kMaxJsonDepth. Numbers keep their literal text so that 64-bit values and
// forms such as 1e1 read exactly. The typed readers below then apply the
// query rules and throw InvalidQuery on a value they cannot take; each export
// catches it and reports its own message.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro::engine {

inline constexpr int kMaxJsonDepth = 256;

struct JsonValue {
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;                                        // Number: the literal as written; String: decoded bytes
    std::vector<JsonValue> items;                            // Array
    std::vector<std::pair<std::string, JsonValue>> members;  // Object, in text order

    bool isNull() const { return kind == Kind::Null; }
    // The member `key` of an object, or nullptr (also for a non-object).
    const JsonValue* find(std::string_view key) const;
};

// Parses one JSON value surrounded by optional whitespace. nullopt when the
// text breaks any rule above.
std::optional<JsonValue> parseJson(std::string_view text);

// Thrown by the typed readers; carries nothing, the caller knows its message.
struct InvalidQuery {};

// Unsigned integer: a number, or a string holding one, whose value is whole
// and within 0 to 2^64 - 1 (10.0 and 1e1 read as 10, -0 as 0).
uint64_t readU64(const JsonValue& value);
bool readBool(const JsonValue& value);
const std::string& readString(const JsonValue& value);
// A string, or null for none.
std::optional<std::string> readOptionalString(const JsonValue& value);
std::vector<std::string> readStringArray(const JsonValue& value);
// An enumeration: one of `names` exactly (its index is the value), or the
// value's number as a number or a string holding one.
uint32_t readEnum(const JsonValue& value, std::initializer_list<std::string_view> names);
// Throws unless `value` is an object.
const JsonValue& requireObject(const JsonValue& value);
const JsonValue& requireArray(const JsonValue& value);

// Whole-number value of a JSON number literal, nullopt when it is negative
// (other than zero), fractional, out of range or not a JSON number at all.
std::optional<uint64_t> wholeNumberOf(std::string_view literal);

}  // namespace kelvaro::engine
