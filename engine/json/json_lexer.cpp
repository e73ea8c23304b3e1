#include "json/json_lexer.h"

#include <cstdint>

namespace kelvaro::engine::json {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipDigits(std::string_view s, size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// Reads exactly four hex digits of either case at pos, advancing pos past each one read; on a
// non-hex byte it returns false with pos already moved. Example: "00e9" gives 0xE9.
bool hex4(std::string_view s, size_t& pos, uint32_t& out) {
    // Fewer than four bytes left fails before any byte is read.
    if (s.size() - pos < 4) return false;
    out = 0;
    for (int k = 0; k < 4; ++k) {
        const char c = s[pos++];
        out <<= 4;
        if (c >= '0' && c <= '9') out |= uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f') out |= uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') out |= uint32_t(c - 'A' + 10);
        else return false;
    }
    return true;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// The code point of a \u escape whose "\u" is already read, joining a
// surrogate pair; false for a lone or reversed surrogate.
bool unicodeEscape(std::string_view s, size_t& pos, uint32_t& cp) {
    if (!hex4(s, pos, cp)) return false;
    // A low surrogate cannot start an escape.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
    if (cp < 0xD800 || cp > 0xDBFF) return true;
    if (s.substr(pos, 2) != "\\u") return false;
    pos += 2;
    uint32_t low = 0;
    if (!hex4(s, pos, low) || low < 0xDC00 || low > 0xDFFF) return false;
    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    return true;
}

}  // namespace

size_t numberLength(std::string_view s, IntegerDigits integer) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    if (i >= s.size() || !isDigit(s[i])) return 0;
    // With NoLeadingZero a leading 0 ends the integer part, so for "012" the length is 1 and the
    // leftover "12" is the caller's to reject; with Any all three digits are taken.
    i = (s[i] == '0' && integer == IntegerDigits::NoLeadingZero) ? i + 1 : skipDigits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        // A "." or exponent marker with no digit after it makes the whole literal invalid rather
        // than shorter: "1." gives 0, not 1.
        if (i >= s.size() || !isDigit(s[i])) return 0;
        i = skipDigits(s, i);
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= s.size() || !isDigit(s[i])) return 0;
        i = skipDigits(s, i);
    }
    return i;
}

bool decodeString(std::string_view text, size_t& pos, std::string& out) {
    for (;;) {
        if (pos >= text.size()) return false;
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c == '"') {
            ++pos;
            return true;
        }
        // Raw control bytes must be escaped; bytes from 0x80 up pass, since c is unsigned.
        if (c < 0x20) return false;
        if (c != '\\') {
            // Copy the run of ordinary bytes at once.
            size_t end = pos + 1;
            while (end < text.size()) {
                const auto d = static_cast<unsigned char>(text[end]);
                if (d == '"' || d == '\\' || d < 0x20) break;
                ++end;
            }
            out.append(text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        // A backslash as the last byte means the text ends inside an escape.
        if (++pos >= text.size()) return false;
        switch (text[pos++]) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
            uint32_t cp = 0;
            if (!unicodeEscape(text, pos, cp)) return false;
            appendUtf8(out, cp);
            break;
        }
        default: return false;
        }
    }
}

}  // namespace kelvaro::engine::json
