/*
 * Turns each query struct into one compact JSON string using the jsonio helpers. Fields with
 * defaults are always written, while optional ones are written only when set, so an unset option
 * leaves no key at all. fromNodes builds the Trash list from the nodes that carry an id the engine
 * can be given.
 */
#include "spacequeries.h"

#include "jsonio.h"

namespace kelvaro::app {
namespace {

using detail::Json;

// Node and path are independent, so either, both or neither may be written.
void putPlace(Json& j, const std::optional<std::uint64_t>& node, const std::optional<QString>& path) {
    if (node) j["node"] = *node;
    if (path) j["path"] = detail::jsonPath(*path);
}

}  // namespace

SpaceTrashItems SpaceTrashItems::fromNodes(const QList<SpaceNode>& nodes) {
    SpaceTrashItems out;
    for (const SpaceNode& n : nodes) {
        // Nodes without an id and nodes of kind all are skipped without notice, so the result can
        // be shorter than the input or even empty.
        if (!n.id || n.kind == SpaceNodeKind::all) continue;
        out.items.append({n.kind, *n.id});
    }
    return out;
}

QString encodeQuery(const SpaceChildrenQuery& q) {
    Json j = Json::object();
    putPlace(j, q.node, q.path);
    j["by"] = detail::utf8(spaceGroupByRaw(q.by));
    j["limit"] = q.limit;
    j["per_group"] = q.perGroup;
    j["depth"] = q.depth;
    j["nested_limit"] = q.nestedLimit;
    // offset and group are left out when unset instead of being written as null.
    if (q.offset) j["offset"] = *q.offset;
    if (q.group) j["group"] = detail::utf8(*q.group);
    return detail::dump(j);
}

QString encodeQuery(const SpaceLargestQuery& q) {
    Json j = Json::object();
    putPlace(j, q.node, q.path);
    j["kind"] = detail::utf8(spaceLargestKindRaw(q.kind));
    if (q.type) j["type"] = detail::utf8(spaceTypeRaw(*q.type));
    j["limit"] = q.limit;
    return detail::dump(j);
}

QString encodeQuery(const SpaceSuggestQuery& q) {
    Json j = Json::object();
    putPlace(j, q.node, q.path);
    j["limit"] = q.limit;
    if (q.staleDays) j["stale_days"] = *q.staleDays;
    if (q.staleMinBytes) j["stale_min_bytes"] = *q.staleMinBytes;
    if (q.now) j["now"] = *q.now;
    return detail::dump(j);
}

QString encodeQuery(const SpaceSkippedQuery& q) {
    Json j = Json::object();
    putPlace(j, q.node, q.path);
    if (q.reason) j["reason"] = detail::utf8(spaceSkipReasonRaw(*q.reason));
    j["limit"] = q.limit;
    j["offset"] = q.offset;
    return detail::dump(j);
}

QString encodeQuery(const SpaceTrashItems& q) {
    Json items = Json::array();
    for (const SpaceTrashItems::Item& i : q.items) {
        Json item = Json::object();
        // Any kind other than dir is written as file; kind all never reaches here through
        // fromNodes.
        item["kind"] = i.kind == SpaceNodeKind::dir ? "dir" : "file";
        item["id"] = i.id;
        items.push_back(std::move(item));
    }
    Json j = Json::object();
    j["items"] = std::move(items);
    return detail::dump(j);
}

}  // namespace kelvaro::app
