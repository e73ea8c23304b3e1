#include "maplevelsource.h"

#include "formatters.h"
#include "pathkey.h"
#include "spacemapview.h"
#include "appcolors.h"

#include <limits>

namespace kelvaro::app {
namespace {

using orvia::spacemap::SpaceMapGroup;
using orvia::spacemap::SpaceMapTreeSource;
using orvia::spacemap::SpaceRemainder;

std::optional<SpaceRemainder> remainderOf(const std::optional<SpaceRest>& rest) {
    if (!rest) return std::nullopt;
    const std::uint64_t most = std::numeric_limits<qint64>::max();
    return SpaceRemainder{qint64(std::min(rest->count, most)), double(rest->bytes)};
}

// A node of the level as the map reads it: a folder is a container whether
// or not the answer went down into it, and its colour is the tray's when
// the tray holds it. Made once per level and tray; only read after that.
struct MapLevelNode {
    QString key;
    QString name;
    double bytes = 0;
    bool dir = false;
    QColor color;
    std::vector<MapLevelNode> kids;
    std::optional<SpaceRemainder> more;

    MapLevelNode(const SpaceNode& n, const SpaceMapView& map)
        : key(n.key()),
          name(shownPath(n.name)),
          bytes(double(n.bytes)),
          dir(n.isDir()),
          color(map.mapColor(n)),
          more(remainderOf(n.childrenRest)) {
        if (!n.children) return;
        kids.reserve(n.children->size());
        for (const SpaceNode& c : *n.children) kids.emplace_back(c, map);
    }

    QString id() const { return key; }
    QString label() const { return name; }
    double size() const { return bytes; }
    bool hasChildren() const { return dir; }
    const std::vector<MapLevelNode>& children() const { return kids; }
    std::optional<SpaceRemainder> rest() const { return more; }
};
static_assert(orvia::spacemap::SpaceMapNode<MapLevelNode>);

// The level's nodes, by group; made before the map's tree that points at them.
struct LevelNodes {
    std::vector<std::vector<MapLevelNode>> groups;

    LevelNodes(const SpaceChildren& level, const SpaceMapView& map) {
        groups.reserve(level.groups.size());
        for (const SpaceGroup& g : level.groups) {
            std::vector<MapLevelNode> items;
            items.reserve(g.items.size());
            for (const SpaceNode& n : g.items) items.emplace_back(n, map);
            groups.push_back(std::move(items));
        }
    }

    std::vector<SpaceMapGroup<MapLevelNode>> mapGroups(const SpaceChildren& level) const {
        std::vector<SpaceMapGroup<MapLevelNode>> out;
        for (size_t i = 0; i < groups.size(); ++i) {
            const SpaceGroup& g = level.groups[qsizetype(i)];
            SpaceMapGroup<MapLevelNode> group;
            group.id = g.key;
            group.label = g.label();
            group.size = double(g.bytes);
            // A type's group wears the type's colour; folders and size bands none.
            group.tint = spaceTypeColor(g.key).value_or(QColor());
            for (const MapLevelNode& n : groups[i]) group.items.push_back(&n);
            group.rest = remainderOf(std::optional<SpaceRest>(g.rest)).value_or(SpaceRemainder{});
            out.push_back(std::move(group));
        }
        return out;
    }
};

QVariant nodeToQml(const MapLevelNode& n) {
    return QVariantMap{{QStringLiteral("id"), n.key},
                       {QStringLiteral("label"), n.name},
                       {QStringLiteral("value"), n.bytes},
                       {QStringLiteral("color"), n.color},
                       {QStringLiteral("hasChildren"), n.dir}};
}

class LevelTree final : private LevelNodes, public SpaceMapTreeSource<MapLevelNode> {
public:
    LevelTree(const SpaceChildren& level, const SpaceMapView& map)
        : LevelNodes(level, map),
          SpaceMapTreeSource<MapLevelNode>(
              mapGroups(level), [](const MapLevelNode& n) { return n.color; },
              [](double v) { return orvia::kitByteCount(v); }, nodeToQml) {}
};

}  // namespace

SpaceMapLevelSource::SpaceMapLevelSource(QObject* parent) : QObject(parent) {}

void SpaceMapLevelSource::setMap(SpaceMapView* map) {
    if (map == m_map) return;
    if (m_map) disconnect(m_map, nullptr, this, nullptr);
    m_map = map;
    if (m_map) connect(m_map, &SpaceMapView::mapGroupsChanged, this, &SpaceMapLevelSource::rebuild);
    emit mapChanged();
    rebuild();
}

void SpaceMapLevelSource::rebuild() {
    const bool level = m_map && m_map->level();
    m_source = orvia::SpaceMapSourceRef(level ? std::make_shared<const LevelTree>(*m_map->level(), *m_map) : nullptr);
    emit sourceChanged();
}

}  // namespace kelvaro::app
