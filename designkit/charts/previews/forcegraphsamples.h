// Sample graphs for QML: the catalogue's preview sample and large graphs
// for stress pictures.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class ForceGraphSamples : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ForceGraphSamples(QObject* parent = nullptr) : QObject(parent) {}

    // The preview: 14 nodes n0…n13 in three groups, a binary tree of 13
    // links, and its physics and options.
    Q_INVOKABLE static QVariantList previewNodes();
    Q_INVOKABLE static QVariantList previewEdges();
    Q_INVOKABLE static QVariantMap previewPhysics();
    Q_INVOKABLE static QVariantMap previewOptions();
    // The same large graph every time.
    Q_INVOKABLE static QVariantList stressNodes(int nodes, int edges, int groups);
    Q_INVOKABLE static QVariantList stressEdges(int nodes, int edges, int groups);
};

}  // namespace orvia
