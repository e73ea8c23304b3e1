// Folder arithmetic on the paths the models hold: a path's folder and last
// name, whether a path lies in a folder, the part below a folder, the folder
// several paths share, folder order, and a path as shown from the home
// folder ("~/Photos"). Written once here for every screen. Trailing slashes
// are ignored, "/" is a folder like any other but lies in none, and paths
// compare exactly (two look-alike names stay apart).
//
// The text forms take path keys (pathkey.h). A key holds each byte that is
// not UTF-8 as a character of its own and "/" is never part of a longer
// sequence, so a key begins with another key followed by "/" exactly when
// their bytes do: on keys they answer as the byte forms do. The byte forms
// are for values kept as bytes (the folder selection's index).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvaro::app::paths {

// The path without trailing slashes; "/" stays "/" ("//" becomes "/").
QString trimmed(const QString& path);
QByteArray trimmed(const QByteArray& path);

// The folder holding a path: "/a" for "/a/b" and "/a/b/", "/" for "/a";
// empty when there is none: for "/" itself, and for a path that does not
// begin with "/".
QString parentFolder(const QString& path);

// The last component: "Photos" of "/a/Photos/"; "/" for "/"; the path itself
// when it has no slash.
QString lastComponent(const QString& path);
// The last component as the user reads it (shownPath): every screen that
// names a file or folder by itself shows it through here.
QString shownName(const QString& path);

// The part of `path` below `folder`: "" when they are the same folder,
// "b/c" for "/a/b/c" below "/a" (and "a/b" below "/"); nothing when the path
// lies outside it ("/ab" is not in "/a") or the folder is empty.
std::optional<QString> below(const QString& path, const QString& folder);

// `path` lies in `folder` and is not that folder.
bool isInside(const QString& path, const QString& folder);
bool isInside(const QByteArray& path, const QByteArray& folder);
// Folder `a` is folder `b` or lies inside it.
bool isSameOrInside(const QByteArray& a, const QByteArray& b);
// What every path strictly inside `folder` begins with: "/a/" for "/a" and
// "/a/", "/" for "/".
QByteArray insidePrefix(const QByteArray& folder);

// Folder order: piece by piece between "/" bytes, bytes unsigned, so a
// folder comes directly before everything inside it ("/a", "/a/b", "/a b").
bool pathPrecedes(const QByteArray& a, const QByteArray& b);

// The deepest folder holding every path (strictly: a path is never its own
// holder), "/" when only the root holds them all; with one path, its folder.
// Empty for no paths or when a path is not absolute.
QString commonFolder(const QStringList& paths);

// The folder written for a sentence with a trailing slash: "/a/" for "/a",
// "/" for "/".
QString withSlash(const QString& folder);

// "~" for the home folder itself, "~/rest" for a path inside it, any other
// path unchanged (/home/meta is not inside /home/me); the key as it is.
QString fromHome(const QString& path, const QString& home);
// The same as the user reads it (shownPath): every "~" form a screen shows.
QString homeForm(const QString& path, const QString& home);

}  // namespace kelvaro::app::paths
