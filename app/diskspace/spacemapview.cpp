/*
 * Keeps the state behind the space map, which is the level shown, the way back, the grouping, the
 * style and the selection, and turns it into the variant maps and faces the screen binds to. Each
 * setter emits its own signal. The constructor chains those signals into mapGroupsChanged and
 * focusBarChanged and also listens to the tray and the Trash run, so the derived properties
 * refresh when any input moves. Grouping and style are read from user defaults at construction and
 * written back on change.
 */
#include "spacemapview.h"

#include "appcolors.h"
#include "diskspacetexts.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"
#include "userdefaults.h"

namespace kelvaro::app {
namespace {

orvia::UserDefaults& defaults() { return orvia::UserDefaults::standard(); }

// The node with that key among these nodes and their loaded children.
const SpaceNode* findByKey(const std::vector<SpaceNode>& nodes, const QString& key) {
    // The search is depth-first: a node is checked before its loaded children, so the first match
    // in walk order wins, and children that were never loaded are not searched.
    for (const SpaceNode& n : nodes) {
        if (n.key() == key) return &n;
        if (n.children)
            if (const SpaceNode* inner = findByKey(*n.children, key)) return inner;
    }
    return nullptr;
}

}  // namespace

SpaceMapView::SpaceMapView(const CleanupTray& tray, const TrashJob& trash, QObject* parent)
    : QObject(parent), m_tray(tray), m_trash(trash) {
    connect(this, &SpaceMapView::levelChanged, this, &SpaceMapView::mapGroupsChanged);
    for (auto signal : {&SpaceMapView::selectionChanged, &SpaceMapView::levelChanged, &SpaceMapView::groupByChanged})
        connect(this, signal, this, &SpaceMapView::focusBarChanged);
    // The tray's marks change item colours and what the bar offers, so a tray change refreshes
    // both; the Trash run only affects the bar.
    connect(&m_tray, &CleanupTray::changed, this, &SpaceMapView::focusBarChanged);
    connect(&m_trash, &TrashJob::runningChanged, this, &SpaceMapView::focusBarChanged);
    connect(&m_tray, &CleanupTray::changed, this, &SpaceMapView::mapGroupsChanged);

    // A stored value that is not a string, or a string that spaceGroupByFromRaw rejects, falls
    // back to grouping by folder.
    const QVariant group = defaults().value(QStringLiteral("spaceGroupBy"));
    const std::optional<SpaceGroupBy> stored = group.typeId() == QMetaType::QString
                                                   ? spaceGroupByFromRaw(group.toString())
                                                   : std::nullopt;
    // m_groupBy starts as folder, so a stored folder returns early; any other stored grouping is
    // written back and emits levelWanted while still constructing.
    setGroupBy(stored.value_or(SpaceGroupBy::folder));
    const QVariant style = defaults().value(QStringLiteral("spaceMapStyle"));
    // Anything but a stored string reaches setMapStyle as empty, which becomes bubbles.
    setMapStyle(style.typeId() == QMetaType::QString ? style.toString() : QString());
}

// ---- the level -------------------------------------------------------------

void SpaceMapView::setNode(std::optional<std::uint64_t> id) {
    if (m_node == id) return;
    m_node = id;
    emit nodeChanged();
}

// There is no equality check, so every call emits levelChanged, and through it mapGroupsChanged
// and focusBarChanged, even when the same level is set again.
void SpaceMapView::setLevel(std::optional<SpaceChildren> level) {
    m_level = std::move(level);
    emit levelChanged();
}

void SpaceMapView::setLoadingLevel(bool v) {
    if (m_loadingLevel == v) return;
    m_loadingLevel = v;
    emit loadingLevelChanged();
}

// Increments first and returns the new value, so the first query is numbered 1 and each later one
// is larger.
std::int64_t SpaceMapView::nextLevelGeneration() {
    ++m_levelGeneration;
    emit levelGenerationChanged();
    return m_levelGeneration;
}

// ---- grouping and style ----------------------------------------------------

void SpaceMapView::setGroupBy(SpaceGroupBy g, bool reload) {
    if (m_groupBy == g) return;
    m_groupBy = g;
    emit groupByChanged();
    defaults().setValue(QStringLiteral("spaceGroupBy"), spaceGroupByRaw(m_groupBy));
    if (reload) emit levelWanted();
}

// groupByChosen goes out before setGroupBy applies the change and asks for the level; an
// unrecognised raw string is ignored with no signal.
void SpaceMapView::setGroupByRaw(const QString& raw) {
    if (const std::optional<SpaceGroupBy> g = spaceGroupByFromRaw(raw)) {
        if (*g != m_groupBy) emit groupByChosen();
        setGroupBy(*g);
    }
}

void SpaceMapView::setMapStyle(const QString& style) {
    // Only the exact string treemap survives; an empty or misspelled style, for example, becomes
    // bubbles.
    const QString value = style == QLatin1String("treemap") ? style : QStringLiteral("bubbles");
    const bool changed = value != m_mapStyle;
    m_mapStyle = value;
    if (changed) emit mapStyleChanged();
    defaults().setValue(QStringLiteral("spaceMapStyle"), value);
}

// ---- the way back ----------------------------------------------------------

void SpaceMapView::pushBack(std::optional<std::uint64_t> id) {
    m_backStack.append(id);
    emit backStackChanged();
}

std::optional<std::uint64_t> SpaceMapView::takeBack() {
    if (m_backStack.isEmpty()) return std::nullopt;
    const std::optional<std::uint64_t> id = m_backStack.takeLast();
    emit backStackChanged();
    return id;
}

void SpaceMapView::clearBack() {
    if (m_backStack.isEmpty()) return;
    m_backStack.clear();
    emit backStackChanged();
}

// ---- selection and faces ---------------------------------------------------

void SpaceMapView::setSelection(const std::optional<SpaceNode>& node) {
    if (m_selection == node) return;
    m_selection = node;
    emit selectionChanged();
}

std::optional<SpaceNode> SpaceMapView::focusNode() const {
    if (m_selection) return m_selection;
    if (m_level) return m_level->node;
    return std::nullopt;
}

QColor SpaceMapView::mapColor(const SpaceNode& n) const {
    const std::optional<TrayMark> mark = m_tray.mark(n);
    // Any mark paints danger red; otherwise the type's colour is used, or an invalid QColor when
    // the type has none.
    QColor color = mark ? AppColorValues::dangerRed() : spaceTypeColor(n.typeRaw()).value_or(QColor());
    if (mark == TrayMark::covered) color.setAlphaF(0.6f);
    return color;
}

QVariantMap SpaceMapView::mapItem(const SpaceNode& n) const {
    QVariantMap item{{QStringLiteral("id"), n.key()},
                     {QStringLiteral("label"), shownPath(n.name)},
                     {QStringLiteral("value"), static_cast<double>(n.bytes)},
                     {QStringLiteral("color"), mapColor(n)}};
    // Recurses through every loaded child, so the item carries the whole loaded subtree; an empty
    // children list adds no children key.
    if (n.children && !n.children->empty()) {
        QVariantList children;
        for (const SpaceNode& c : *n.children) children.append(mapItem(c));
        item.insert(QStringLiteral("children"), children);
    }
    // rest sums up the children that were not sent as a count and bytes, as doubles for QML; a
    // zero count leaves it out.
    if (n.childrenRest && n.childrenRest->count > 0)
        item.insert(QStringLiteral("rest"),
                    QVariantMap{{QStringLiteral("count"), static_cast<double>(n.childrenRest->count)},
                                {QStringLiteral("size"), static_cast<double>(n.childrenRest->bytes)}});
    return item;
}

const SpaceNode* SpaceMapView::mapNode(const QString& key) const {
    if (!m_level) return nullptr;
    for (const SpaceGroup& g : m_level->groups)
        for (const SpaceNode& top : g.items) {
            if (top.key() == key) return &top;
            if (top.children)
                if (const SpaceNode* inner = findByKey(*top.children, key)) return inner;
        }
    return nullptr;
}

QVariantList SpaceMapView::mapGroups() const {
    QVariantList groups;
    if (!m_level) return groups;
    for (const SpaceGroup& g : m_level->groups) {
        QVariantList items;
        for (const SpaceNode& n : g.items) items.append(mapItem(n));
        QVariantMap group{{QStringLiteral("id"), g.key},
                          {QStringLiteral("label"), g.label()},
                          {QStringLiteral("size"), static_cast<double>(g.bytes)},
                          {QStringLiteral("items"), items}};
        // A type's group wears the type's colour; folders and size bands none.
        if (const std::optional<QColor> tint = spaceTypeColor(g.key)) group.insert(QStringLiteral("tint"), *tint);
        if (g.rest.count > 0)
            group.insert(QStringLiteral("rest"),
                         QVariantMap{{QStringLiteral("count"), static_cast<double>(g.rest.count)},
                                     {QStringLiteral("size"), static_cast<double>(g.rest.bytes)}});
        groups.append(group);
    }
    return groups;
}

QVariantList SpaceMapView::crumbs() const {
    QVariantList list;
    if (!m_level) return list;
    const QString home = userHomeFolder();
    // The first crumb is shown in home form against the user's home folder and later ones through
    // shownPath; list.isEmpty() holds only while the first crumb is built.
    for (const SpaceCrumb& c : m_level->trail)
        list.append(
            QVariantMap{{QStringLiteral("id"), static_cast<double>(c.id)},
                        {QStringLiteral("name"), list.isEmpty() ? paths::homeForm(c.name, home) : shownPath(c.name)}});
    return list;
}

bool SpaceMapView::canShowInFolder(const SpaceNode& node) const {
    // Only files with a path qualify. Without a level, or when grouped by type or size, any such
    // file can be shown; grouped by folder, it is offered only when its parent is not the level's
    // folder, which is already on screen.
    if (node.kind != SpaceNodeKind::file || node.path.isEmpty()) return false;
    if (m_groupBy != SpaceGroupBy::folder || !m_level) return true;
    return paths::parentFolder(node.path) != m_level->node.path;
}

FocusBarFace SpaceMapView::focusBar() const {
    const std::optional<SpaceNode> item = focusNode();
    if (!item) return {};
    FocusContext context;
    if (m_level) context.levelNode = m_level->node;
    context.tray = &m_tray.tray();
    context.trashing = m_trash.isRunning();
    context.refusal = TrashJob::refusal(*item);
    context.canShowInFolder = canShowInFolder(*item);
    return focusBarFace(*item, context);
}

MapHoverFace SpaceMapView::mapHover(const QString& key, int revision) const {
    // revision is in the signature only so that a QML binding re-evaluates when the tray changes;
    // the body ignores it.
    Q_UNUSED(revision);
    // An empty key skips the search; an unknown key also yields a default face.
    const SpaceNode* node = key.isEmpty() ? nullptr : mapNode(key);
    return node ? mapHoverFace(*node, m_tray.markRaw(*node)) : MapHoverFace();
}

QString SpaceMapView::mapAccessibilityName() const {
    const QString name = m_level ? shownPath(m_level->node.name) : QString();
    return QStringLiteral("Disk map of ") + (name.isEmpty() ? QStringLiteral("the scan") : name);
}

QString SpaceMapView::mapBadge() const {
    // The badge is shown only for a folder level that is not a root; any other level gets an empty
    // string.
    if (!m_level || m_level->node.kind != SpaceNodeKind::dir || m_level->node.root) return {};
    return shownPath(m_level->node.name);
}

}  // namespace kelvaro::app
