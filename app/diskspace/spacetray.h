// The cleanup tray: the folders and files picked for the Trash, never an
// item together with a folder that holds it; and the byte-wise path helpers
// of the disk-space model.
#pragma once

#include "spacetypes.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

// True when the bytes of the path key `text` (pathkey.h) begin with all those
// of `prefix`.
bool hasUtf8Prefix(const QString& text, const QString& prefix);
// `text` without its last `n` characters; empty when n reaches its length.
QString droppingLast(const QString& text, qsizetype n);
// The enclosing folder: "/" for "/a", "/a/b" for "/a/b/c" and "/a/b/"; none
// for "/", "", or a relative path.
std::optional<QString> parentPath(const QString& path);
// "/" for "/", else the path with one trailing "/" dropped and "/" added.
QString folderPrefix(const QString& folderPath);
// `path` lies inside the folder: longer in bytes than the folder's prefix and
// beginning with it (the keys' exact bytes, pathkey.h; no normalisation).
bool liesInside(const QString& path, const QString& folderPath);

struct SpaceTray {
    QList<SpaceNode> items;
    std::optional<std::int64_t> scan;

    bool contains(const SpaceNode& node) const;
    std::optional<SpaceNode> coveringFolder(const SpaceNode& node) const;
    void add(const SpaceNode& node);
    void remove(const SpaceNode& node);
    void removePaths(const QList<SpaceNode>& nodes);

    bool operator==(const SpaceTray&) const = default;
};

}  // namespace kelvaro::app
