#include "folderpaths.h"

#include "pathkey.h"

#include <algorithm>

namespace kelvaro::app::paths {
namespace {

// The same rules for keys (QString) and bytes (QByteArray).
template <typename S>
S trimmedAny(S p) {
    while (p.size() > 1 && p.endsWith('/')) p.chop(1);
    return p;
}

template <typename S>
std::optional<S> belowAny(const S& path, const S& folder) {
    const S p = trimmedAny(path);
    const S f = trimmedAny(folder);
    if (f.isEmpty()) return std::nullopt;
    if (p == f) return S();
    if (f.size() == 1 && f.front() == '/') {
        if (p.startsWith('/')) return p.mid(1);
        return std::nullopt;
    }
    if (p.size() > f.size() + 1 && p.startsWith(f) && p.at(f.size()) == '/') return p.mid(f.size() + 1);
    return std::nullopt;
}

template <typename S>
bool isInsideAny(const S& path, const S& folder) {
    const std::optional<S> rest = belowAny(path, folder);
    return rest && !rest->isEmpty();
}

}  // namespace

QString trimmed(const QString& path) { return trimmedAny(path); }
QByteArray trimmed(const QByteArray& path) { return trimmedAny(path); }

QString parentFolder(const QString& path) {
    const QString p = trimmed(path);
    if (!p.startsWith(u'/') || p.size() == 1) return QString();
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash == 0) return QStringLiteral("/");
    return p.left(slash);
}

QString lastComponent(const QString& path) {
    const QString p = trimmed(path);
    if (p == QLatin1String("/")) return p;
    return p.mid(p.lastIndexOf(u'/') + 1);
}

QString shownName(const QString& path) { return shownPath(lastComponent(path)); }

std::optional<QString> below(const QString& path, const QString& folder) { return belowAny(path, folder); }

bool isInside(const QString& path, const QString& folder) { return isInsideAny(path, folder); }
bool isInside(const QByteArray& path, const QByteArray& folder) { return isInsideAny(path, folder); }

bool isSameOrInside(const QByteArray& a, const QByteArray& b) { return belowAny(a, b).has_value(); }

QByteArray insidePrefix(const QByteArray& folder) {
    const QByteArray f = trimmed(folder);
    return f == "/" ? f : f + '/';
}

bool pathPrecedes(const QByteArray& a, const QByteArray& b) {
    // Piece by piece with unsigned bytes and a prefix first is byte order in
    // which "/" ranks below every other byte (a path holds no NUL): the piece
    // that ends first meets a "/" or its path's end where the other goes on.
    // Compared in place: sorting thousands of folders splits nothing.
    const qsizetype na = trimmed(a).size();
    const qsizetype nb = trimmed(b).size();
    const qsizetype shared = std::min(na, nb);
    for (qsizetype i = 0; i < shared; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        const int rx = x == '/' ? 0 : x + 1;
        const int ry = y == '/' ? 0 : y + 1;
        return rx < ry;
    }
    return na < nb;
}

QString commonFolder(const QStringList& paths) {
    if (paths.isEmpty()) return QString();
    for (const QString& p : paths)
        if (!p.startsWith(u'/')) return QString();
    QString candidate = parentFolder(paths.first());
    for (const QString& p : paths) {
        while (!isInside(p, candidate)) {
            // "/" itself among the paths: nothing holds it, the root is as
            // near as it gets.
            if (candidate.isEmpty() || candidate == QLatin1String("/")) return QStringLiteral("/");
            candidate = parentFolder(candidate);
        }
    }
    return candidate;
}

QString withSlash(const QString& folder) {
    const QString f = trimmed(folder);
    return f.endsWith(u'/') ? f : f + u'/';
}

QString fromHome(const QString& path, const QString& home) {
    if (home.isEmpty()) return path;
    const std::optional<QString> rest = below(path, home);
    if (!rest) return path;
    return rest->isEmpty() ? QStringLiteral("~") : QStringLiteral("~/") + *rest;
}

QString homeForm(const QString& path, const QString& home) { return shownPath(fromHome(path, home)); }

}  // namespace kelvaro::app::paths
