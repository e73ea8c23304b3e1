// The disk-space questions put to the engine and the list of items it is
// asked to move to the Trash, each written as one compact JSON object.
#pragma once

#include "spacetypes.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

struct SpaceChildrenQuery {
    std::optional<std::uint64_t> node;
    std::optional<QString> path;
    SpaceGroupBy by = SpaceGroupBy::folder;
    std::int64_t limit = 150;
    std::int64_t perGroup = 40;
    std::int64_t depth = 1;
    std::int64_t nestedLimit = 16;
    std::optional<std::int64_t> offset;
    std::optional<QString> group;
    bool operator==(const SpaceChildrenQuery&) const = default;
};

struct SpaceLargestQuery {
    std::optional<std::uint64_t> node;
    std::optional<QString> path;
    SpaceLargestKind kind = SpaceLargestKind::files;
    std::optional<SpaceType> type;
    std::int64_t limit = 100;
    bool operator==(const SpaceLargestQuery&) const = default;
};

struct SpaceSuggestQuery {
    std::optional<std::uint64_t> node;
    std::optional<QString> path;
    std::int64_t limit = 50;
    std::optional<std::int64_t> staleDays;
    std::optional<std::uint64_t> staleMinBytes;
    std::optional<std::int64_t> now;
    bool operator==(const SpaceSuggestQuery&) const = default;
};

struct SpaceSkippedQuery {
    std::optional<std::uint64_t> node;
    std::optional<QString> path;
    std::optional<SpaceSkipReason> reason;
    std::int64_t limit = 100;
    std::int64_t offset = 0;
    bool operator==(const SpaceSkippedQuery&) const = default;
};

struct SpaceTrashItems {
    struct Item {
        SpaceNodeKind kind = SpaceNodeKind::file;  // dir or file
        std::uint64_t id = 0;
        bool operator==(const Item&) const = default;
    };
    QList<Item> items;

    // The nodes that can be named to the engine, in order: those with an id
    // that are not the whole scan.
    static SpaceTrashItems fromNodes(const QList<SpaceNode>& nodes);
};

QString encodeQuery(const SpaceChildrenQuery& q);
QString encodeQuery(const SpaceLargestQuery& q);
QString encodeQuery(const SpaceSuggestQuery& q);
QString encodeQuery(const SpaceSkippedQuery& q);
QString encodeQuery(const SpaceTrashItems& q);

}  // namespace kelvaro::app
