// The walker's name lists and the path routines other parts of the engine share:
// Steam and media libraries, cache-directory tags, canonical paths, removability.
#pragma once

#include "core/options.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// Build output, caches and system clutter, in their published order.
extern const char* const kDefaultIgnoredNames[20];

// Media-library name endings, compared without regard to ASCII case.
extern const char* const kMediaLibraryEndings[6];

// Endings of a Steam library folder's full path, compared exactly.
extern const char* const kSteamLibraryEndings[5];

// The signature line a valid CACHEDIR.TAG starts with (43 bytes).
inline constexpr std::string_view kCacheDirTagSignature = "Signature: 8a477f597d28d172789f06886806bc55";

// The longest path canonicalPath gives; a longer resolved path counts as not resolvable.
inline constexpr size_t kCanonicalPathMax = 1023;

// True when `name` is one of the 27 credential names.
bool isCredentialName(std::string_view name);

// True when `name` ends with a media-library ending (the ending may be the whole name).
bool hasMediaLibraryEnding(std::string_view name);

// True when `path` ends with one of the Steam-library endings.
bool isSteamLibraryPath(std::string_view path);

// True when `path` is byte-equal to an entry of `list`.
bool pathInList(std::span<const std::string> list, std::string_view path);

// True when the folder holds a regular file "CACHEDIR.TAG" (not a link) whose
// first 43 bytes are the signature. Any failure: false.
bool hasCacheDirTag(int folderFd);

// The resolved absolute path without trailing "/" ("/" stays "/"), or "" when
// the path is empty, cannot be resolved, or resolves to more than
// kCanonicalPathMax bytes. Throws std::bad_alloc when memory runs out.
std::string canonicalPath(std::string_view path);

// canonicalPath, or a copy of `path` unchanged when that is empty.
std::string canonicalPathOrCopy(std::string_view path);

// canonicalPathOrCopy of each path, in order.
ByteStringList canonicalPathList(std::span<const std::string> paths);

// True when the folder is writable and searchable and so is every folder below
// it (links never followed); a folder that cannot be read as a stream counts
// as allowing removal, a subfolder that cannot be opened does not.
bool treeAllowsRemoval(int folderFd);

}  // namespace kelvaro::engine
