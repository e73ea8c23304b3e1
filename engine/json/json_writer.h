// A small streaming JSON writer whose bytes are fixed exactly: key order as
// written, the engine's string escapes, compact or two-space pretty layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine::json {

// Appends `bytes` as a JSON string body (no quotes): '"' and '\\' get a
// backslash, 0x08 0x0C 0x0A 0x0D 0x09 become \b \f \n \r \t, every other byte
// below 0x20 becomes \u00xx (lowercase hex). Every other byte, including "/",
// 0x7F and bytes that are not valid UTF-8, is copied unchanged.
void appendEscaped(std::string& out, std::string_view bytes);

// `appendEscaped` between double quotes.
void appendQuoted(std::string& out, std::string_view bytes);

// Unsigned decimal digits.
void appendNumber(std::string& out, uint64_t value);

// Signed decimal digits ("-" only for negative values).
void appendSigned(std::string& out, int64_t value);

// 64 lowercase hexadecimal digits between double quotes.
void appendDigest(std::string& out, const std::array<uint8_t, 32>& digest);

// Appends `count` spaces.
void appendIndent(std::string& out, size_t count);

// Structured writer. Compact: no whitespace at all. Pretty: every member or
// element on its own line, two spaces per level, ": " after a key, an empty
// object or array written as "{}" / "[]". Nothing is checked: the caller
// writes a well-formed sequence (a key before each value inside an object).
// Output goes straight into the caller's string; growing it may throw
// std::bad_alloc, which the export's guard turns into its failure value.
class Writer {
public:
    enum class Style : uint8_t { Compact, Pretty };

    explicit Writer(std::string& out, Style style = Style::Compact) : m_out(out), m_style(style) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // Returns the writer so that a member reads as one call chain:
    // w.key("bytes").number(n).
    Writer& key(std::string_view name);

    void string(std::string_view bytes);
    void number(uint64_t value);
    void signedNumber(int64_t value);
    void boolean(bool value);
    void null();
    void digest(const std::array<uint8_t, 32>& value);
    // A value already formatted as JSON text (a number form of the caller's).
    void rawValue(std::string_view text);

    // Writes the pretty document's final line feed (nothing in compact style).
    void finishDocument();

    std::string& out() { return m_out; }

private:
    struct Level {
        bool empty = true;
    };

    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void newline();

    std::string& m_out;
    Style m_style;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

}  // namespace kelvaro::engine::json
