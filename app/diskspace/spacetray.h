// The cleanup tray: the folders and files picked for the Trash, never an
// item together with a folder that holds it.
#pragma once

#include "spacetypes.h"

#include <QList>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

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
