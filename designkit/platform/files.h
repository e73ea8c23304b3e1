// The file services for QML: Trash, reveal and the open and save panels.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class Files : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // {ok: bool, trashedPath: string, error: string}
    Q_INVOKABLE static QVariantMap moveToTrash(const QString& path);
    Q_INVOKABLE static void reveal(const QStringList& paths);
    Q_INVOKABLE static QStringList chooseFolders(const QString& title, bool several,
                                                 const QString& startFolder = {});
    Q_INVOKABLE static QString chooseFile(const QString& title, const QStringList& nameFilters = {});
    Q_INVOKABLE static QString chooseSaveFile(const QString& title, const QString& suggestedName,
                                              const QStringList& nameFilters = {});
};

}  // namespace orvia
