// The folder classifier the protection tests ask about folders below a
// temporary root, with its per-handle memory of verdicts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kelvaro::engine {

// Verdicts remembered for one call on a results handle (the handle's
// classifier memory): the verdict in the low bits, kRecognitionAsked set when
// recognition ran for it.
using FolderVerdictMemory = std::unordered_map<std::string, uint8_t>;
inline constexpr uint8_t kRecognitionAsked = 0x80;

// 0 when the path cannot be examined or is not a real folder (a symbolic link
// is not one), 1 for a real folder, 2 for a real folder recognised as a cache
// or build output (recognition only runs when `wantMark` is set; a remembered
// 2 comes back also without it). `memory` (a FolderVerdictMemory, may be
// null) remembers verdicts per path. Changes nothing on disk.
uint8_t classifyFolder(void* memory, const char* path, size_t length, bool wantMark);

// Recognition of a real folder as build output or a cache, by its name.
bool recognizeBuildFolder(std::string_view path);

}  // namespace kelvaro::engine
