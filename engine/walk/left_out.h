// What a run had to leave out because it could not read it (never what a
// rule left out): the reasons the results file, the queries and the compare
// report share, and how a walk's skips map onto them.
#pragma once

#include "walk/walker.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelvaro::engine {

// Why an entry was left out; the codes are stored in results files.
enum class LeftOutReason : uint8_t {
    Unreadable = 0,  // could not be opened, listed or read
    Denied = 1,      // permission refused (EACCES, EPERM) or refused by the privacy probe
    TooLong = 2,     // its path is past the length limit
};

// "unreadable", "denied" or "too_long"; "unreadable" for any other code.
const char* leftOutReasonName(uint8_t code);

// An entry a run had to leave out: a folder it could not open or list, a
// file it could not examine or read, a path past the limit.
struct LeftOutEntry {
    std::string path;
    LeftOutReason reason = LeftOutReason::Unreadable;
    bool isFolder = false;
};

// The reason of a walk's skip that is an error; nothing for a skip by a rule
// (hidden, excluded, other volume, library, credentials).
std::optional<LeftOutReason> leftOutReason(const WalkSkip& skip);

}  // namespace kelvaro::engine
