// The model picker's sample listing (four providers, 17 listings) and the
// catalogue operations for QML.
#pragma once

#include "modelcatalog.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvia {

// Built once, kept for the life of the process. No listing states a family,
// a version or a date: consolidation derives them from the names.
const QList<CatalogEntry>& modelPickerSampleCatalog();
// The wire id the preview starts with: the first provider's newest model
// through its cloud-platform route.
QString modelPickerSampleSelection();

class ModelCatalogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ModelCatalogs(QObject* parent = nullptr) : QObject(parent) {}

    // catalogEntry values in, pickerModel values out.
    Q_INVOKABLE static QVariantList consolidate(const QVariantList& entries);
    Q_INVOKABLE static QVariantList sampleCatalog();
    Q_INVOKABLE static QVariantList sampleModels();
    Q_INVOKABLE static QString sampleSelection() { return modelPickerSampleSelection(); }
};

}  // namespace orvia
