// The lock a scan holds on "<results>.scan.lock" while it writes a results
// file, so that two runs never replace the same results under each other.
// A run never waits for it: a second run for the same results is refused.
#pragma once

#include "store/lock_file.h"

#include <string>
#include <string_view>

namespace kelvaro::engine {

class ScanLock : public LockFile {
public:
    explicit ScanLock(std::string_view resultsPath) : LockFile(lockPath(resultsPath), Wait::No) {}
    static std::string lockPath(std::string_view resultsPath) {
        std::string path(resultsPath);
        path += ".scan.lock";
        return path;
    }
};

}  // namespace kelvaro::engine
