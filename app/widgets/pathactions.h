// Showing the user's files in the file manager by their exact bytes.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// QML holds paths as keys (pathkey.h); the kit's Files.reveal takes plain
// text and would name another file for a name that is not UTF-8. The screens
// reveal through here: `PathActions.reveal([row.path])`.
class PathActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // Selects the items in the file manager, else opens their folders.
    Q_INVOKABLE static void reveal(const QStringList& keys);
};

}  // namespace kelvaro::app
