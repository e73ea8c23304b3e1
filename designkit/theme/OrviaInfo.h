// The kit's identity as QML sees it: its name and version.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

class OrviaInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString version READ version CONSTANT FINAL)

public:
    using QObject::QObject;
    QString version() const { return QStringLiteral("1.0"); }
};

}  // namespace orvia
