// Short labels that tell several copies of one folder or file apart: each
// path relative to the scanned folder, with only as many leading folder names
// as make it differ from the others and the rest elided with "…".
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// The path below `base` (empty for `base` itself), else shown from the home
// folder ("~", "~/Downloads/x"), split at "/" with empty pieces dropped.
QStringList displayPathComponents(const QString& path, const QString& base, const QString& home);

// The label of path `index` among `all`: the fewest leading components that
// no other path shares ("2020/…"), the first and the deciding component
// when more are needed ("A/…/y/…"), "(this folder)" for no components.
QString distinctLabel(qsizetype index, const QStringList& components, const QList<QStringList>& all);

// One label per path, in order, as shown (shownPath). Where two elided
// labels ("A/…/y/…") would still read the same, each of them shows its
// leading components in full ("A/2020/y/…").
QStringList distinctPathLabels(const QStringList& paths, const QString& base, const QString& home);
QStringList distinctPathLabels(const QStringList& paths, const QString& base);

class PathLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QStringList distinct(const QStringList& paths, const QString& base) {
        return distinctPathLabels(paths, base);
    }
};

}  // namespace kelvaro::app
