// The tokens both JSON readers share: whitespace, number literals and string
// bodies. Each reader keeps its own grammar around them (what it accepts where,
// how deep, what it does with duplicates).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro::engine::json {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The integer part of a number literal: standard JSON ("0" or no leading
// zero), or any run of digits (the side files' tolerant reader).
enum class IntegerDigits : bool { NoLeadingZero, Any };

// Length of the number literal at the start of `s`, 0 when there is none:
// an optional "-", the integer part, an optional fraction and exponent, each
// with at least one digit.
size_t numberLength(std::string_view s, IntegerDigits integer = IntegerDigits::NoLeadingZero);

// Decodes the string that starts at text[pos], just after its opening quote,
// appending its bytes to `out` and leaving `pos` after the closing quote.
// Bytes from 0x80 up are taken as they come (paths are bytes); a control
// byte, an unknown escape, a lone surrogate escape or a missing closing
// quote gives false.
bool decodeString(std::string_view text, size_t& pos, std::string& out);

}  // namespace kelvaro::engine::json
