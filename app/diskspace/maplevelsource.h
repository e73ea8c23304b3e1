// `SpaceMapLevelSource`: the level the map shows, handed to the kit's space
// map as a tree of its own in C++ rather than as QML values, made again when
// the level or the cleanup tray's marks change.
#pragma once

#include "spacemapcanvas.h"
#include "spacemapview.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

class SpaceMapLevelSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The map area's model of the level. Default none.
    Q_PROPERTY(kelvaro::app::SpaceMapView* map READ map WRITE setMap NOTIFY mapChanged FINAL)
    // The level as the space map's source (none without a level).
    Q_PROPERTY(orvia::SpaceMapSourceRef source READ source NOTIFY sourceChanged FINAL)

public:
    explicit SpaceMapLevelSource(QObject* parent = nullptr);

    SpaceMapView* map() const { return m_map; }
    void setMap(SpaceMapView* map);
    orvia::SpaceMapSourceRef source() const { return m_source; }

signals:
    void mapChanged();
    void sourceChanged();

private:
    void rebuild();

    QPointer<SpaceMapView> m_map;
    orvia::SpaceMapSourceRef m_source;
};

}  // namespace kelvaro::app
