// Making byte strings valid UTF-8 for JSON answers: each maximal ill-formed
// subpart becomes one U+FFFD, valid text passes unchanged.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro::engine {

bool isValidUtf8(std::string_view bytes);

// `bytes` itself when it is valid UTF-8; otherwise the repaired text, written
// into `scratch` (replacing what it held), which the view then refers to.
std::string_view toValidUtf8(std::string_view bytes, std::string& scratch);

// The repaired text as an owned string.
std::string validUtf8Copy(std::string_view bytes);

}  // namespace kelvaro::engine
