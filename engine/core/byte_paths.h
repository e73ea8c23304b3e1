// Path algebra over bytes: parent folder, last component, containment and
// trailing slashes. Paths are byte strings, never assumed to be UTF-8, and
// nothing here touches the file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// The part before the last "/" ("/" when that slash is the first byte);
// nullopt for "", for "/" itself and for a path without "/".
std::optional<std::string_view> parentFolder(std::string_view path);

// The part after the last "/" (the whole path when it has none; "" when it
// ends in "/").
std::string_view lastComponent(std::string_view path);

// `path` is `location` or lies below it (a "/" follows the prefix). One
// trailing "/" of the location is ignored; "/" and "" hold every absolute
// path.
bool liesIn(std::string_view path, std::string_view location);

// `path` without its trailing slashes; "/" (and "//"...) stay "/".
std::string trimTrailingSlashes(std::string_view path);

}  // namespace kelvaro::engine
