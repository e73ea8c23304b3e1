// A folder's names read through its descriptor, and what of a folder's tree
// stays on the disk when the folder goes: files that keep a name outside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro::engine {

// The names in the open folder `fd`, "." and ".." left out, appended to
// `names`; false on a read error. The descriptor stays open and its position
// is not used.
bool listNames(int fd, std::vector<std::string>& names);

// The bytes of the files inside the folder `path` (the folder itself not
// followed if it is a link, never a folder of another device) that keep a
// name outside it: removing the folder gives none of their space back. Each
// such file counts once, however many of its names lie inside. 0 when
// nothing inside has a name elsewhere, or when the folder cannot be opened;
// a part that cannot be read adds nothing.
uint64_t bytesNamedElsewhere(const std::string& path);

}  // namespace kelvaro::engine
