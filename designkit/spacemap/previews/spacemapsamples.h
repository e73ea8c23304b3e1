// The space map's sample data for the catalogue's previews, the tests, the
// shots and the benchmark: the sample forest the interactive preview
// browses, the flat sample list of the themed wrappers' previews, the
// sample's status texts, and the large trees (spacemaplargesample.h).
#pragma once

#include "spacemapcanvas.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class SpaceMapSamples : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Six sample items (Movies, work, Documents, Applications, backup.dmg,
    // notes.md) as SpaceItem values, made afresh on every call.
    Q_INVOKABLE static QVariantList tree();
    // The eight-item flat list (Media, Documents, Code, Apps, ...).
    Q_INVOKABLE static QVariantList flatList();
    // The sample colour of a kind: media, code, archives, apps, docs; gray
    // otherwise.
    Q_INVOKABLE static QColor palette(const QString& kind);
    // "1,284 more in Documents, from item 3".
    Q_INVOKABLE static QString openedText(const orvia::SpaceMapRemainderTapValue& tap);
    // "Would list …" or the hint to click a remainder.
    Q_INVOKABLE static QString statusText(const QString& opened);
    // Shows one of the large sample trees (0 flat, 1 folders, 2 six levels
    // deep; about 100,000 leaves each) on a canvas.
    Q_INVOKABLE static void showLargeTree(orvia::SpaceMapCanvas* canvas, int kind);
};

}  // namespace orvia
