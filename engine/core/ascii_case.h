// ASCII-only case folding of byte strings: A to Z become a to z, every other
// byte (UTF-8 or not) stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro::engine {

inline char lowerAsciiByte(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Lower-cases A to Z.
inline std::string asciiLower(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) c = lowerAsciiByte(c);
    return out;
}

inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAsciiByte(a[i]) != lowerAsciiByte(b[i])) return false;
    }
    return true;
}

}  // namespace kelvaro::engine
