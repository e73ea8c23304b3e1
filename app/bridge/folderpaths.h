// Folder arithmetic on the paths the models hold (absolute path keys): a
// path's folder and last name, whether a path lies in a folder, the part
// below a folder, and the folder several paths share. Written once here for
// every screen. Trailing slashes are ignored, "/" is a folder like any
// other, and keys compare exactly (two look-alike names stay apart).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvaro::app::paths {

// The path without trailing slashes; "/" stays "/" ("//" becomes "/").
QString trimmed(const QString& path);

// The folder holding a path: "/a" for "/a/b", "/" for "/a" and for "/";
// empty for a path without a slash.
QString parentFolder(const QString& path);

// The last component: "Photos" of "/a/Photos/"; "/" for "/"; the path itself
// when it has no slash.
QString lastComponent(const QString& path);

// The part of `path` below `folder`: "" when they are the same folder,
// "b/c" for "/a/b/c" below "/a" (and "a/b" below "/"); nothing when the path
// lies outside it ("/ab" is not in "/a").
std::optional<QString> below(const QString& path, const QString& folder);

// `path` lies in `folder` or is that folder.
bool isWithin(const QString& path, const QString& folder);
// `path` lies in `folder` and is not that folder.
bool isInside(const QString& path, const QString& folder);

// The deepest folder holding every path (strictly: a path is never its own
// holder), "/" when only the root holds them all; with one path, its folder.
// Empty for no paths or when a path is not absolute.
QString commonFolder(const QStringList& paths);

// The folder written for a sentence with a trailing slash: "/a/" for "/a",
// "/" for "/".
QString withSlash(const QString& folder);

}  // namespace kelvaro::app::paths
