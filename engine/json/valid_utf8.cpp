/*
 * Checks bytes for well-formed UTF-8 and repairs them where needed. sequenceAt judges one sequence
 * at a time from its lead byte and the allowed range of its second byte, and reports how many
 * bytes form a bad stretch. isValidUtf8 runs it over the non-ASCII bytes, and toValidUtf8 rebuilds
 * the text into scratch with U+FFFD in place of each bad stretch.
 */
#include "json/valid_utf8.h"

#include <cstdint>

namespace kelvaro::engine {
namespace {

// Length of the well-formed sequence at `i`; otherwise 0 with `bad` set to
// the length of the maximal ill-formed subpart (at least 1).
size_t sequenceAt(std::string_view s, size_t i, size_t& bad) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    bad = 1;
    if (b0 < 0x80) return 1;
    size_t need = 0;
    // The narrowed second-byte ranges after E0, ED, F0 and F4 reject overlong forms, surrogates
    // and values above U+10FFFF.
    uint8_t lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size()) {
            // bad counts the lead byte plus the continuation bytes that were valid; e.g. E0 A0 41
            // gives bad 2, so E0 A0 becomes one U+FFFD and 41 is kept.
            bad = k;
            return 0;
        }
        const auto b = static_cast<uint8_t>(s[i + k]);
        const uint8_t l = k == 1 ? lo : 0x80;
        const uint8_t h = k == 1 ? hi : 0xBF;
        if (b < l || b > h) {
            bad = k;
            return 0;
        }
    }
    return need + 1;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<uint8_t>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t bad = 0;
        const size_t n = sequenceAt(bytes, i, bad);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string_view toValidUtf8(std::string_view bytes, std::string& scratch) {
    // Valid input is returned as it is and scratch is left untouched; otherwise the result views
    // scratch and lasts only while scratch is unchanged.
    if (isValidUtf8(bytes)) return bytes;
    scratch.clear();
    scratch.reserve(bytes.size() + 8);
    size_t i = 0;
    while (i < bytes.size()) {
        size_t bad = 0;
        const size_t n = sequenceAt(bytes, i, bad);
        if (n > 0) {
            scratch.append(bytes.substr(i, n));
            i += n;
        } else {
            scratch.append(kReplacement);
            i += bad;
        }
    }
    return scratch;
}

std::string validUtf8Copy(std::string_view bytes) {
    std::string scratch;
    const std::string_view v = toValidUtf8(bytes, scratch);
    // When the result views scratch, scratch itself is returned rather than copied again.
    if (v.data() == scratch.data()) return scratch;
    return std::string(v);
}

}  // namespace kelvaro::engine
