// `SpaceMapGroups`: the one-group level the themed wrappers hand the map, as
// QML values.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class SpaceMapGroups : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // One group { id, label, size, items } holding the items whose value is
    // above 0, largest first (equal values keep their order); size is their
    // sum. Unsorted, every item is kept in its order.
    Q_INVOKABLE static QVariantList level(const QVariantList& items, const QString& id, const QString& label,
                                          bool sorted);
};

}  // namespace orvia
