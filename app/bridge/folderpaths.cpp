#include "folderpaths.h"

namespace kelvaro::app::paths {

QString trimmed(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
    return p;
}

QString parentFolder(const QString& path) {
    const QString p = trimmed(path);
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash < 0) return QString();
    if (slash == 0) return QStringLiteral("/");
    return p.left(slash);
}

QString lastComponent(const QString& path) {
    const QString p = trimmed(path);
    if (p == QLatin1String("/")) return p;
    return p.mid(p.lastIndexOf(u'/') + 1);
}

std::optional<QString> below(const QString& path, const QString& folder) {
    const QString p = trimmed(path);
    const QString f = trimmed(folder);
    if (f.isEmpty()) return std::nullopt;
    if (p == f) return QString();
    if (f == QLatin1String("/")) {
        if (p.startsWith(u'/')) return p.mid(1);
        return std::nullopt;
    }
    if (p.size() > f.size() + 1 && p.startsWith(f) && p.at(f.size()) == u'/') return p.mid(f.size() + 1);
    return std::nullopt;
}

bool isWithin(const QString& path, const QString& folder) { return below(path, folder).has_value(); }

bool isInside(const QString& path, const QString& folder) {
    const std::optional<QString> rest = below(path, folder);
    return rest && !rest->isEmpty();
}

QString commonFolder(const QStringList& paths) {
    if (paths.isEmpty()) return QString();
    for (const QString& p : paths)
        if (!p.startsWith(u'/')) return QString();
    QString candidate = parentFolder(paths.first());
    for (const QString& p : paths) {
        while (!isInside(p, candidate)) {
            if (candidate == QLatin1String("/")) return candidate;  // "/" itself among the paths
            candidate = parentFolder(candidate);
        }
    }
    return candidate;
}

QString withSlash(const QString& folder) {
    const QString f = trimmed(folder);
    return f.endsWith(u'/') ? f : f + u'/';
}

}  // namespace kelvaro::app::paths
