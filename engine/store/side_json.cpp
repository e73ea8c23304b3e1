/*
 * Reads and writes the small JSON side files kept next to a results file: string arrays, path
 * arrays whose items may carry raw bytes as base64, and the removed-paths document. One Reader
 * walks the text by position and skips whitespace before each token. Every parser requires the
 * whole input to be consumed and refuses an object with a repeated key. The base64 pair at the end
 * lets paths that are not valid text travel inside JSON strings.
 */
#include "store/side_json.h"

#include "json/json_lexer.h"
#include "json/json_writer.h"

#include <cstdint>
#include <set>

namespace kelvaro::engine {

namespace {

// A recursive-descent reader over bytes. Depth is bounded so that a hostile
// document cannot exhaust the stack.
class Reader {
public:
    // Holds only a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : m_text(text) {}

    void skipSpace() {
        while (m_pos < m_text.size() && json::isSpace(m_text[m_pos])) ++m_pos;
    }
    bool atEnd() {
        skipSpace();
        return m_pos == m_text.size();
    }
    // consume, peek and literal all skip whitespace first, so callers never handle it.
    bool consume(char c) {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Returns NUL at the end of input. NUL starts no value, so skipValue falls through to number,
    // which then fails.
    char peek() {
        skipSpace();
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    // Matches the exact bytes of `word` and moves past them; on a mismatch the position stays at
    // the token's start.
    bool literal(std::string_view word) {
        skipSpace();
        if (m_text.substr(m_pos, word.size()) != word) return false;
        m_pos += word.size();
        return true;
    }

    // The opening quote is consumed here; decodeString reads the rest from the current position
    // into `out`.
    bool string(std::string& out) {
        if (!consume('"')) return false;
        out.clear();
        return json::decodeString(m_text, m_pos, out);
    }

    // Skips one value of any kind.
    bool skipValue(int depth = 0) {
        // Nesting deeper than 256 levels fails instead of recursing further.
        if (depth > 256) return false;
        const char c = peek();
        std::string scratch;
        if (c == '"') return string(scratch);
        if (c == 't') return literal("true");
        if (c == 'f') return literal("false");
        if (c == 'n') return literal("null");
        if (c == '[') {
            consume('[');
            if (consume(']')) return true;
            do {
                if (!skipValue(depth + 1)) return false;
            } while (consume(','));
            return consume(']');
        }
        if (c == '{') {
            consume('{');
            if (consume('}')) return true;
            // Keys must be unique even inside skipped objects, so a repeated key fails the whole
            // document.
            std::set<std::string> keys;
            do {
                if (!string(scratch) || !keys.insert(scratch).second || !consume(':')) return false;
                if (!skipValue(depth + 1)) return false;
            } while (consume(','));
            return consume('}');
        }
        return number();
    }

private:
    // Leading zeros pass here: a member the side files do not know is only
    // skipped, never read.
    bool number() {
        skipSpace();
        const size_t n = json::numberLength(m_text.substr(m_pos), json::IntegerDigits::Any);
        m_pos += n;
        return n > 0;
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

// Appends to `out` without clearing it, and every item must be a string.
bool stringArray(Reader& r, std::vector<std::string>& out) {
    if (!r.consume('[')) return false;
    if (r.consume(']')) return true;
    std::string item;
    do {
        if (!r.string(item)) return false;
        out.push_back(item);
    } while (r.consume(','));
    return r.consume(']');
}

// A string, or {"bytes":"<base64>"} and nothing else.
bool pathItem(Reader& r, std::string& out) {
    // An object item must hold exactly the one member "bytes", and its text must decode as base64.
    if (r.peek() != '{') return r.string(out);
    r.consume('{');
    std::string key;
    std::string text;
    if (!r.string(key) || key != "bytes" || !r.consume(':') || !r.string(text) || !r.consume('}')) return false;
    std::optional<std::string> bytes = base64Decode(text);
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<std::vector<std::string>> parseStringArray(std::string_view text) {
    Reader r(text);
    std::vector<std::string> out;
    if (!stringArray(r, out) || !r.atEnd()) return std::nullopt;
    return out;
}

// Same shape as stringArray, but each item goes through pathItem, and any text after the closing
// bracket is refused.
std::optional<std::vector<std::string>> parsePathArray(std::string_view text) {
    Reader r(text);
    std::vector<std::string> out;
    if (!r.consume('[')) return std::nullopt;
    if (!r.consume(']')) {
        std::string item;
        do {
            if (!pathItem(r, item)) return std::nullopt;
            out.push_back(item);
        } while (r.consume(','));
        if (!r.consume(']')) return std::nullopt;
    }
    if (!r.atEnd()) return std::nullopt;
    return out;
}

// Keys are checked for repeats, so paths_b64 is read at most once and stringArray never appends to
// an earlier list. Members other than the three known ones are skipped whole.
std::optional<RemovedDocument> parseRemovedDocument(std::string_view text) {
    Reader r(text);
    RemovedDocument doc;
    if (!r.consume('{')) return std::nullopt;
    if (!r.consume('}')) {
        std::set<std::string> keys;
        std::string key;
        do {
            if (!r.string(key) || !keys.insert(key).second || !r.consume(':')) return std::nullopt;
            if (key == "overflowed") {
                if (r.literal("true")) doc.overflowed = true;
                else if (r.literal("false")) doc.overflowed = false;
                else return std::nullopt;
            } else if (key == "paths_b64") {
                if (!stringArray(r, doc.pathsB64)) return std::nullopt;
            } else if (key == "results_id") {
                if (!r.string(doc.resultsId)) return std::nullopt;
            } else if (!r.skipValue()) {
                return std::nullopt;
            }
        } while (r.consume(','));
        if (!r.consume('}')) return std::nullopt;
    }
    if (!r.atEnd()) return std::nullopt;
    return doc;
}

std::string stringArrayJson(const std::vector<std::string>& items) {
    std::string out;
    json::Writer w(out);
    w.beginArray();
    for (const std::string& item : items) w.string(item);
    w.endArray();
    return out;
}

// Each 3 bytes become 4 characters, and a 1- or 2-byte tail is padded with "=". For example, "Ma"
// is the 2-byte tail 0x4D6100, giving indices 19, 22 and 4, so "TWE=".
std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                           uint8_t(bytes[i + 2]);
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// Only whole groups of 4 are accepted, and "=" only in the third or fourth place of the last
// group. A character after padding, one outside the alphabet, or "=" anywhere else fails. For
// example, "TWE=" gives 19, 22 and 4 with one pad, so two bytes "Ma", while "ab=c" fails.
std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            v[k] = base64Value(c);
            if (v[k] < 0) return std::nullopt;
        }
        const uint32_t w = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
        out.push_back(char(w >> 16));
        // One pad drops the group's last byte, and two drop its last two.
        if (pad < 2) out.push_back(char((w >> 8) & 0xFF));
        if (pad < 1) out.push_back(char(w & 0xFF));
    }
    return out;
}

}  // namespace kelvaro::engine
