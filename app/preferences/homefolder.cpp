#include "homefolder.h"

#include "folderpaths.h"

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

QString pathFromHome(const QString& path, const QString& home) {
    if (home.isEmpty()) return path;
    const std::optional<QString> rest = paths::below(path, home);
    if (!rest) return path;
    return rest->isEmpty() ? QStringLiteral("~") : QStringLiteral("~/") + *rest;
}

}  // namespace kelvaro::app
