// The user's real home folder (paths are shown from it by paths::homeForm).
#pragma once

#include <QString>

namespace kelvaro::app {

// The home folder the user database records for the current user id, else
// the one Qt reports; worked out once per process.
QString userHomeFolder();

}  // namespace kelvaro::app
