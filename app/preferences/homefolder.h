// The user's real home folder, and paths shown relative to it ("~/Photos").
#pragma once

#include <QString>

namespace kelvaro::app {

// The home folder the user database records for the current user id, else
// the one Qt reports; worked out once per process.
QString userHomeFolder();

// "~" for the home folder itself, "~/rest" for a path inside it, any other
// path unchanged (/Users/meta is not inside /Users/me).
QString pathFromHome(const QString& path, const QString& home);

}  // namespace kelvaro::app
