// The space map as the map area reads it: the level shown with its trail
// and the way back, the grouping and the drawing style, the selection, the
// readout over the map, the bar under it and the map's groups; the
// disk-space model asks for the levels and moves through them.
#pragma once

#include "cleanuptray.h"
#include "focusbar.h"
#include "itemfaces.h"
#include "spacetypes.h"
#include "trashjob.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

class SpaceMapView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its map.")
    // "folder", "type" or "size"; a change asks for the level again.
    Q_PROPERTY(QString groupBy READ groupByRaw WRITE setGroupByRaw NOTIFY groupByChanged FINAL)
    Q_PROPERTY(QString mapStyle READ mapStyle WRITE setMapStyle NOTIFY mapStyleChanged FINAL)
    Q_PROPERTY(bool loadingLevel READ loadingLevel NOTIFY loadingLevelChanged FINAL)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY levelChanged FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY backStackChanged FINAL)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY levelChanged FINAL)
    // The level as the map's groups ({ id, label, size, items, rest }; an
    // item's id is its node's key, its colour its type's, red when the tray
    // holds it) and the trail as crumbs ({ id, name }).
    Q_PROPERTY(QVariantList mapGroups READ mapGroups NOTIFY mapGroupsChanged FINAL)
    Q_PROPERTY(QVariantList crumbs READ crumbs NOTIFY levelChanged FINAL)
    Q_PROPERTY(kelvaro::app::SpaceNode selection READ selectionValue NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectionChanged FINAL)
    // The readout over the map for the level shown.
    Q_PROPERTY(QString levelLabel READ levelLabel NOTIFY levelChanged FINAL)
    Q_PROPERTY(double levelBytes READ levelBytes NOTIFY levelChanged FINAL)
    Q_PROPERTY(QString levelType READ levelType NOTIFY levelChanged FINAL)
    // The bar under the map for the focus node (not valid without one).
    Q_PROPERTY(kelvaro::app::FocusBarFace focusBar READ focusBar NOTIFY focusBarChanged FINAL)
    // The map's name for assistive technologies.
    Q_PROPERTY(QString mapAccessibilityName READ mapAccessibilityName NOTIFY levelChanged FINAL)
    // The section strip's badge of the map.
    Q_PROPERTY(QString mapBadge READ mapBadge NOTIFY levelChanged FINAL)

public:
    using TrayMark = CleanupTray::Mark;

    // The grouping and the style start as stored ("spaceGroupBy",
    // "spaceMapStyle"). The tray colours the items and, with the Trash run,
    // decides what the focus bar offers.
    SpaceMapView(const CleanupTray& tray, const TrashJob& trash, QObject* parent = nullptr);

    // ---- the level ---------------------------------------------------------
    // The folder shown (none: all scanned folders).
    std::optional<std::uint64_t> node() const { return m_node; }
    void setNode(std::optional<std::uint64_t> id);
    const std::optional<SpaceChildren>& level() const { return m_level; }
    void setLevel(std::optional<SpaceChildren> level);
    bool hasLevel() const { return m_level.has_value(); }
    bool loadingLevel() const { return m_loadingLevel; }
    void setLoadingLevel(bool v);
    // Counts the level queries; an answer to an older one is dropped.
    std::int64_t levelGeneration() const { return m_levelGeneration; }
    std::int64_t nextLevelGeneration();

    // ---- grouping and style ------------------------------------------------
    SpaceGroupBy groupBy() const { return m_groupBy; }
    // A change is stored and asks for the level again (`levelWanted`)
    // unless `reload` is false.
    void setGroupBy(SpaceGroupBy g, bool reload = true);
    QString mapStyle() const { return m_mapStyle; }
    // "treemap" or "bubbles" (anything else); the setting is written even when
    // the style does not change.
    void setMapStyle(const QString& style);

    // ---- the way back ------------------------------------------------------
    const QList<std::optional<std::uint64_t>>& backStack() const { return m_backStack; }
    bool canGoBack() const { return !m_backStack.isEmpty(); }
    bool canGoUp() const { return m_level && m_level->trail.size() >= 2; }
    void pushBack(std::optional<std::uint64_t> id);
    // The last level left; none when there is none (check `canGoBack`).
    std::optional<std::uint64_t> takeBack();
    void clearBack();
    // The parent of the level shown (check `canGoUp`).
    std::uint64_t upID() const { return m_level->trail.at(m_level->trail.size() - 2).id; }

    // ---- selection and faces -----------------------------------------------
    const std::optional<SpaceNode>& selection() const { return m_selection; }
    void setSelection(const std::optional<SpaceNode>& node);
    // The selection, else the level's node.
    std::optional<SpaceNode> focusNode() const;
    QVariantList mapGroups() const;
    QVariantList crumbs() const;
    // The shown level's node with that key, at any loaded depth.
    const SpaceNode* mapNode(const QString& key) const;
    QVariantMap mapItem(const SpaceNode& node) const;
    // An item's colour on the map: its type's, red when the tray holds it,
    // red at 60 % when a folder of the tray holds it.
    QColor mapColor(const SpaceNode& node) const;
    QString levelLabel() const { return m_level ? levelReadoutLabel(m_level->node) : QString(); }
    double levelBytes() const { return m_level ? static_cast<double>(m_level->node.bytes) : 0; }
    QString levelType() const { return m_level ? m_level->node.typeRaw() : QString(); }
    FocusBarFace focusBar() const;
    QString mapAccessibilityName() const;
    QString mapBadge() const;
    // A file whose own folder the map does not show yet.
    Q_INVOKABLE bool canShowInFolder(const kelvaro::app::SpaceNode& node) const;
    // The hover card of the map's item with that key; not valid for any
    // other key. `revision` is the tray's, passed so that a binding follows it.
    Q_INVOKABLE kelvaro::app::MapHoverFace mapHover(const QString& key, int revision) const;

signals:
    void groupByChanged();
    void mapStyleChanged();
    void loadingLevelChanged();
    void levelChanged();
    void nodeChanged();
    void backStackChanged();
    void levelGenerationChanged();
    void selectionChanged();
    // The level or the tray's marks changed.
    void mapGroupsChanged();
    // The selection, level, grouping, tray or run changed.
    void focusBarChanged();
    // The user picked another grouping (before it applies).
    void groupByChosen();
    // The level shown must be asked for again.
    void levelWanted();

private:
    QString groupByRaw() const { return spaceGroupByRaw(m_groupBy); }
    void setGroupByRaw(const QString& raw);
    SpaceNode selectionValue() const { return m_selection.value_or(SpaceNode()); }
    QString selectedKey() const { return m_selection ? m_selection->key() : QString(); }

    const CleanupTray& m_tray;
    const TrashJob& m_trash;
    std::optional<std::uint64_t> m_node;
    std::optional<SpaceChildren> m_level;
    SpaceGroupBy m_groupBy = SpaceGroupBy::folder;
    QString m_mapStyle = QStringLiteral("bubbles");
    QList<std::optional<std::uint64_t>> m_backStack;
    bool m_loadingLevel = false;
    std::int64_t m_levelGeneration = 0;
    std::optional<SpaceNode> m_selection;
};

}  // namespace kelvaro::app
