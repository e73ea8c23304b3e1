// Removing a folder's contents without following links or crossing into
// another file system, and checking that two folders hold the same entries.
#pragma once

#include "cleanup/verify.h"
#include "platform/folder_names.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// Removes everything inside the open folder `folderFd`, depth first, never
// following a symbolic link and never entering a folder of another device
// (that gives EXDEV). The folder itself stays. 0, or the first error number.
int removeFolderContents(int folderFd);

// Removes the folder `path` with everything in it, reached from the root
// without following any link, and only while it is still the folder with
// `device` and `inode`. 0, or an error number: ELOOP or ENOTDIR when a folder
// on the way is a link or no longer a folder, ESTALE when another folder
// has taken its place.
int removeFolderTree(std::string_view path, uint64_t device, uint64_t inode);

// How a folder must match the copy that stays.
enum class FolderMatch : uint8_t {
    Identical,  // the same files and links, both ways
    Contained   // every file and link of the folder is in the keeper; the keeper may hold more
};

// True when the folders `a` and `b` hold the same files (same relative paths,
// same bytes, compared by the folder tree comparison) and the same symbolic
// links (same targets), or with Contained, when every file and link of `a`
// is in `b` so; empty folders do not count. False when they differ, when
// either cannot be read completely, or when `a` holds anything the
// comparison cannot vouch for: an entry that is neither a file, a folder nor
// a link, or a folder on another device. Also false when a folder appears on
// both sides (one copy seen through a bind mount is not a surviving copy),
// and when anything in either tree changed while it was read: every entry's
// `FileState` is read before the comparison and again after it, as the last
// thing before the call returns. `folderA`, when given, receives the state of
// the folder `a` itself, so that its removal can insist on that very folder.
bool foldersMatch(const std::string& a, const std::string& b, FolderMatch match, FileState* folderA = nullptr);
inline bool foldersIdentical(const std::string& a, const std::string& b) {
    return foldersMatch(a, b, FolderMatch::Identical);
}

}  // namespace kelvaro::engine
