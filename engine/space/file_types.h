// Classification used by the disk-space tree: file types from the extension
// table, folder categories (bundles, development folders, system roots) and the
// game-library path test.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvaro::engine::space {

// Type code of a file name under a folder of category 0 (media 0 ... other 6).
uint8_t fileTypeForName(std::string_view name);

// Type code of a file in a folder of the given category (0 none, 1
// applications, 2 code, 3 system).
uint8_t fileTypeInCategory(uint8_t category, std::string_view name);

// Category of a folder that does not inherit one from its parent. `parentName`
// is the parent's stored name (a root's whole path), empty for a root.
uint8_t folderCategory(std::string_view path, std::string_view name, std::string_view parentName);

// Whether the path ends like a Steam game library folder.
bool isSteamLibraryPath(std::string_view path);

// The name of a type code; codes above 6 read as "other".
std::string_view fileTypeName(uint8_t type);

}  // namespace kelvaro::engine::space
