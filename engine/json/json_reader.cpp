/*
 * Parses JSON text into a JsonValue tree and reads typed values out of it. Parser walks the text
 * once with a single index, dispatching on the first byte of each value. Objects and arrays share
 * parseItems for the bracket and comma layout, while strings and numbers are decoded and measured
 * by the lexer functions. Numbers stay as literal text; wholeNumberOf turns that text into an
 * exact uint64_t for readU64 and readEnum, and every typed reader throws InvalidQuery on a value
 * of the wrong kind or range.
 */
#include "json/json_reader.h"

#include "json/json_lexer.h"

#include <unordered_set>

namespace kelvaro::engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    // Holds a view only, so the text must outlive the parser.
    explicit Parser(std::string_view text) : m_s(text) {}

    bool parseDocument(JsonValue& out) {
        skipSpace();
        if (!parseValue(out, 0)) return false;
        skipSpace();
        // Any byte left after the value and its trailing whitespace fails the whole document.
        return m_i == m_s.size();
    }

private:
    void skipSpace() {
        while (m_i < m_s.size() && json::isSpace(m_s[m_i])) ++m_i;
    }

    bool literal(std::string_view word) {
        if (m_s.substr(m_i, word.size()) != word) return false;
        m_i += word.size();
        return true;
    }

    bool parseValue(JsonValue& out, int depth) {
        // The root is depth 0 and each container adds one, so a value deeper than kMaxJsonDepth
        // fails before recursion goes any further.
        if (depth > kMaxJsonDepth || m_i >= m_s.size()) return false;
        const char c = m_s[m_i];
        switch (c) {
        case '{': return parseObject(out, depth);
        case '[': return parseArray(out, depth);
        case '"': out.kind = JsonValue::Kind::String; return parseString(out.text);
        // The kind is set before the literal is checked; on a mismatch the whole parse fails, so
        // the partly set value is never returned. A prefix match such as "truex" passes here and
        // fails on the following byte.
        case 't':
            out.kind = JsonValue::Kind::Bool;
            out.boolean = true;
            return literal("true");
        case 'f':
            out.kind = JsonValue::Kind::Bool;
            out.boolean = false;
            return literal("false");
        case 'n': out.kind = JsonValue::Kind::Null; return literal("null");
        default: {
            // Anything else must be a number in strict form; its text is stored unconverted.
            const size_t n = json::numberLength(m_s.substr(m_i));
            if (n == 0) return false;
            out.kind = JsonValue::Kind::Number;
            out.text.assign(m_s.substr(m_i, n));
            m_i += n;
            return true;
        }
        }
    }

    bool consume(char c) {
        if (m_i >= m_s.size() || m_s[m_i] != c) return false;
        ++m_i;
        return true;
    }

    // The members or elements after an opening bracket up to `close`, comma
    // separated; `item` reads one with the whitespace before it skipped.
    template <class Item>
    bool parseItems(char close, Item&& item) {
        // Reached only from parseObject or parseArray, after parseValue saw the bracket at m_i.
        ++m_i;  // opening bracket
        skipSpace();
        if (consume(close)) return true;
        for (;;) {
            skipSpace();
            if (!item()) return false;
            skipSpace();
            if (consume(close)) return true;
            // A trailing comma such as [1,] fails, because after the comma item() meets the
            // closing bracket and rejects it.
            if (!consume(',')) return false;
        }
    }

    bool parseObject(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Object;
        std::unordered_set<std::string> seen;
        return parseItems('}', [&] {
            if (m_i >= m_s.size() || m_s[m_i] != '"') return false;
            std::string key;
            if (!parseString(key)) return false;
            // seen is local to this object, so the same key in two different objects is allowed.
            if (!seen.insert(key).second) return false;  // a key given twice
            skipSpace();
            if (!consume(':')) return false;
            skipSpace();
            JsonValue value;
            if (!parseValue(value, depth + 1)) return false;
            out.members.emplace_back(std::move(key), std::move(value));
            return true;
        });
    }

    bool parseArray(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Array;
        return parseItems(']', [&] {
            JsonValue value;
            if (!parseValue(value, depth + 1)) return false;
            out.items.push_back(std::move(value));
            return true;
        });
    }

    bool parseString(std::string& out) {
        ++m_i;  // opening quote
        return json::decodeString(m_s, m_i, out);
    }

    std::string_view m_s;
    size_t m_i = 0;
};

}  // namespace

// Linear scan in text order; the parser rejects duplicate keys, so at most one member can match.
const JsonValue* JsonValue::find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (const auto& member : members) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

std::optional<JsonValue> parseJson(std::string_view text) {
    JsonValue value;
    Parser parser(text);
    if (!parser.parseDocument(value)) return std::nullopt;
    return value;
}

std::optional<uint64_t> wholeNumberOf(std::string_view literal) {
    // Only a complete strict number is accepted, so the scanning below can assume that its digits,
    // "." and exponent are in place.
    if (literal.empty() || json::numberLength(literal) != literal.size()) return std::nullopt;
    size_t i = 0;
    const bool negative = literal[0] == '-';
    if (negative) ++i;
    std::string digits;
    int64_t exponent = 0;  // value = digits × 10^exponent
    while (i < literal.size() && isDigit(literal[i])) digits.push_back(literal[i++]);
    if (i < literal.size() && literal[i] == '.') {
        ++i;
        while (i < literal.size() && isDigit(literal[i])) {
            digits.push_back(literal[i++]);
            --exponent;
        }
    }
    if (i < literal.size() && (literal[i] == 'e' || literal[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (literal[i] == '+' || literal[i] == '-') expNegative = literal[i++] == '-';
        int64_t e = 0;
        while (i < literal.size()) {
            // Clamp: anything this large is out of range (or zero) anyway.
            if (e < 100000) e = e * 10 + (literal[i] - '0');
            ++i;
        }
        exponent += expNegative ? -e : e;
    }
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return uint64_t{0};  // zero, also "-0"
    if (negative) return std::nullopt;
    digits.erase(0, first);
    // digits holds a non-zero digit here, so this loop stops before it empties.
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (exponent < 0) return std::nullopt;  // a fraction remains
    // UINT64_MAX has 20 digits, so a longer result is rejected before any multiplying; the
    // overflow checks below catch 20-digit values above the maximum.
    if (int64_t(digits.size()) + exponent > 20) return std::nullopt;
    uint64_t value = 0;
    for (char d : digits) {
        if (__builtin_mul_overflow(value, uint64_t{10}, &value)) return std::nullopt;
        if (__builtin_add_overflow(value, uint64_t(d - '0'), &value)) return std::nullopt;
    }
    for (int64_t k = 0; k < exponent; ++k) {
        if (__builtin_mul_overflow(value, uint64_t{10}, &value)) return std::nullopt;
    }
    return value;
}

uint64_t readU64(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::Number && value.kind != JsonValue::Kind::String) throw InvalidQuery{};
    const auto n = wholeNumberOf(value.text);
    if (!n) throw InvalidQuery{};
    return *n;
}

bool readBool(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::Bool) throw InvalidQuery{};
    return value.boolean;
}

const std::string& readString(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::String) throw InvalidQuery{};
    return value.text;
}

std::optional<std::string> readOptionalString(const JsonValue& value) {
    // Only null counts as absent; any other non-string throws.
    if (value.isNull()) return std::nullopt;
    return readString(value);
}

std::vector<std::string> readStringArray(const JsonValue& value) {
    // Throws for a non-array; any item that is not a string throws from readString.
    requireArray(value);
    std::vector<std::string> out;
    out.reserve(value.items.size());
    for (const auto& item : value.items) out.push_back(readString(item));
    return out;
}

uint32_t readEnum(const JsonValue& value, std::initializer_list<std::string_view> names) {
    // A name match is tried first; a string that is not a name falls through and must hold a
    // number below names.size(), e.g. "1" for the second name.
    if (value.kind == JsonValue::Kind::String) {
        uint32_t index = 0;
        for (auto name : names) {
            if (value.text == name) return index;
            ++index;
        }
    }
    if (value.kind != JsonValue::Kind::Number && value.kind != JsonValue::Kind::String) throw InvalidQuery{};
    const auto n = wholeNumberOf(value.text);
    if (!n || *n >= names.size()) throw InvalidQuery{};
    return uint32_t(*n);
}

const JsonValue& requireObject(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::Object) throw InvalidQuery{};
    return value;
}

const JsonValue& requireArray(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::Array) throw InvalidQuery{};
    return value;
}

}  // namespace kelvaro::engine
