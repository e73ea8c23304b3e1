/*
 * Finds the current user's home folder once, preferring the user database entry over
 * QDir::homePath, which follows $HOME.
 */
#include "homefolder.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace kelvaro::app {

QString userHomeFolder() {
    static const QString home = [] {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
            return QFile::decodeName(pw->pw_dir);
        return QDir::homePath();
    }();
    return home;
}

}  // namespace kelvaro::app
