// The kit's sample data for the space map: the sample forest the catalogue's
// interactive preview browses, the flat sample list of the themed wrappers,
// the one-group level the wrappers show, and the sample's status texts.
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
    // One group { id, label, size, items } holding the items whose value is
    // above 0, largest first (equal values keep their order); size is their
    // sum.
    Q_INVOKABLE static QVariantList level(const QVariantList& items, const QString& id, const QString& label,
                                          bool sorted);
    // "1,284 more in Documents, from item 3".
    Q_INVOKABLE static QString openedText(const orvia::SpaceMapRemainderTapValue& tap);
    // "Would list …" or the hint to click a remainder.
    Q_INVOKABLE static QString statusText(const QString& opened);
    // Shows one of the large sample trees (0 flat, 1 folders, 2 six levels
    // deep; about 100,000 leaves each) on a canvas.
    Q_INVOKABLE static void showLargeTree(orvia::SpaceMapCanvas* canvas, int kind);
};

}  // namespace orvia
