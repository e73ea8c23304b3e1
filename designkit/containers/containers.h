// Small rules of the containers for QML: the welcome gate's footnote, the
// workstation column's effective mode, and the system colours the demos name.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace WorkstationColumnModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(WorkstationColumnMode)
enum class WorkstationColumnMode { Nav, Context };
Q_ENUM_NS(WorkstationColumnMode)
}  // namespace WorkstationColumnModes
using WorkstationColumnModes::WorkstationColumnMode;

namespace containers {
// The gate's footnote, one translatable sentence per case of the two
// addresses. Rich: the button title HTML-escaped and each present address
// a link; plain: the same sentence as read.
QString welcomeFootnote(const QString& continueTitle, const QUrl& terms, const QUrl& privacy, bool rich);
// Navigation whenever there is no context title.
WorkstationColumnMode effectiveMode(WorkstationColumnMode mode, const QString& contextTitle, bool hasContextTitle);
// A system colour by name ("blue", "green", "orange", "red", "teal", …),
// invalid for an unknown name.
QColor systemColor(const QString& name, bool dark);
}  // namespace containers

class Containers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Containers(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString welcomeFootnote(const QString& continueTitle, const QUrl& terms, const QUrl& privacy) {
        return containers::welcomeFootnote(continueTitle, terms, privacy, true);
    }
    Q_INVOKABLE static orvia::WorkstationColumnModes::WorkstationColumnMode effectiveMode(
        orvia::WorkstationColumnModes::WorkstationColumnMode mode, const QVariant& contextTitle) {
        const bool has = contextTitle.isValid() && !contextTitle.isNull();
        return containers::effectiveMode(mode, has ? contextTitle.toString() : QString(), has);
    }
    Q_INVOKABLE static QColor systemColor(const QString& name, bool dark) {
        return containers::systemColor(name, dark);
    }
};

}  // namespace orvia
