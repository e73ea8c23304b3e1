/*
 * Serializes JSON into a caller-owned string. The free append functions produce the bytes for
 * strings, numbers and digests, and Writer places them. Writer keeps one Level per open object or
 * array so that beforeValue can insert the comma and, in pretty style, the newline and indent
 * before each member or element. key sets m_afterKey so that the value after it is written right
 * after the colon with no separator.
 */
#include "json/json_writer.h"

namespace kelvaro::engine::json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

void appendEscaped(std::string& out, std::string_view bytes) {
    size_t runStart = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Plain bytes are not copied one at a time: the run since runStart is appended in one call
        // when a byte needs escaping, and the tail is appended after the loop.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(bytes.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case 0x08: out += "\\b"; break;
        case 0x0C: out += "\\f"; break;
        case 0x0A: out += "\\n"; break;
        case 0x0D: out += "\\r"; break;
        case 0x09: out += "\\t"; break;
        default: {
            const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(escape, sizeof escape);
        }
        }
    }
    out.append(bytes.data() + runStart, bytes.size() - runStart);
}

void appendQuoted(std::string& out, std::string_view bytes) {
    out += '"';
    appendEscaped(out, bytes);
    out += '"';
}

void appendNumber(std::string& out, uint64_t value) {
    // Twenty digits hold UINT64_MAX. The do-while writes "0" for zero, and because the digits come
    // out least significant first they are appended in reverse.
    char digits[20];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) out += digits[--n];
}

void appendSigned(std::string& out, int64_t value) {
    if (value < 0) {
        out += '-';
        // Two's complement negation in unsigned arithmetic covers INT64_MIN.
        appendNumber(out, ~static_cast<uint64_t>(value) + 1);
    } else {
        appendNumber(out, static_cast<uint64_t>(value));
    }
}

void appendDigest(std::string& out, const std::array<uint8_t, 32>& digest) {
    out += '"';
    for (uint8_t b : digest) {
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    out += '"';
}

void appendIndent(std::string& out, size_t count) { out.append(count, ' '); }

void Writer::newline() {
    m_out += '\n';
    // The indent follows the current nesting depth, two spaces per open level.
    appendIndent(m_out, 2 * m_levels.size());
}

void Writer::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty()) return;
    Level& level = m_levels.back();
    // The first item of a level gets no comma. For example, pretty {"a":1} comes out as "{", a
    // newline, two spaces, "\"a\": 1", a newline, then "}".
    if (!level.empty) m_out += ',';
    level.empty = false;
    if (m_style == Style::Pretty) newline();
}

Writer& Writer::key(std::string_view name) {
    beforeValue();
    appendQuoted(m_out, name);
    m_out += m_style == Style::Pretty ? ": " : ":";
    m_afterKey = true;
    return *this;
}

void Writer::open(char bracket) {
    beforeValue();
    m_out += bracket;
    m_levels.push_back(Level{});
}

void Writer::close(char bracket) {
    // The level is popped before the newline so the closing bracket sits at the parent's indent;
    // an empty level gets no newline, which gives "{}" or "[]".
    const bool wasEmpty = m_levels.back().empty;
    m_levels.pop_back();
    if (m_style == Style::Pretty && !wasEmpty) newline();
    m_out += bracket;
}

void Writer::string(std::string_view bytes) {
    beforeValue();
    appendQuoted(m_out, bytes);
}

void Writer::number(uint64_t value) {
    beforeValue();
    appendNumber(m_out, value);
}

void Writer::signedNumber(int64_t value) {
    beforeValue();
    appendSigned(m_out, value);
}

void Writer::boolean(bool value) {
    beforeValue();
    m_out += value ? "true" : "false";
}

void Writer::null() {
    beforeValue();
    m_out += "null";
}

void Writer::digest(const std::array<uint8_t, 32>& value) {
    beforeValue();
    appendDigest(m_out, value);
}

void Writer::rawValue(std::string_view text) {
    beforeValue();
    m_out += text;
}

void Writer::finishDocument() {
    if (m_style == Style::Pretty) m_out += '\n';
}

}  // namespace kelvaro::engine::json
