// Protected locations: the tests every remover and every "locked" marking
// uses, and the test that a folder is reached without links.
#pragma once

#include "core/byte_paths.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// The disk-space engine's folder verdict: 0 missing, not a folder or a link;
// 1 a real folder; 2 a real folder recognised as a cache or build output.
using ClassifyFolderFn = uint8_t (*)(void* memory, const char* path, size_t length, bool wantMark);

struct ProtectionSettings {
    std::optional<std::string_view> home;
    std::span<const std::string> protectedPaths;  // the effective list
    void* classifier = nullptr;                   // the classifier's memory
    ClassifyFolderFn classify = nullptr;
    bool exemptTemporary = true;
};

// "P holds L": L lies in P (one trailing "/" dropped from P first).
bool holdsLocation(std::string_view path, std::string_view location);

bool isInProtectedLocation(const ProtectionSettings& settings, std::string_view path);
bool holdsProtectedLocation(const ProtectionSettings& settings, std::string_view path);
bool isTemporaryCache(const ProtectionSettings& settings, std::string_view path);
bool isHomeEntryAncestor(std::string_view home, std::string_view entry, std::string_view path);

// True when `path` is shorter than 1,024 bytes and equals its real path
// (both without trailing "/", a lone "/" kept).
bool resolveRealPath(std::string_view path);

// The fixed lists, in their reporting order.
std::span<const std::string_view> systemRoots();
std::span<const std::string_view> homeAppDataFolders();
std::span<const std::string_view> versionControlFolders();
std::span<const std::string_view> bundleSuffixes();

}  // namespace kelvaro::engine
