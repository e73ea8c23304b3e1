// The file services for QML: Trash, reveal and the open and save panels.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

// QML: `Files.chooseFolders("Protect Folders", true, "", "Protect")`.
// Every chooser returns absolute paths ("" or [] on cancel). Tests answer
// them without a dialog through `answerChoosers` (QML) or
// `setChooserAnswer` (C++, filedialogs.h): both are the same seam.
class Files : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // {ok: bool, trashedPath: string, error: string}
    Q_INVOKABLE static QVariantMap moveToTrash(const QString& path);
    Q_INVOKABLE static void reveal(const QStringList& paths);
    // `confirmLabel` names the accept button ("Never Scan", "Protect",
    // "Choose"); empty keeps the dialog's own. The same for chooseFiles.
    Q_INVOKABLE static QStringList chooseFolders(const QString& title, bool several, const QString& startFolder = {},
                                                 const QString& confirmLabel = {});
    Q_INVOKABLE static QString chooseFile(const QString& title, const QStringList& nameFilters = {});
    Q_INVOKABLE static QStringList chooseFiles(const QString& title, const QStringList& nameFilters = {},
                                               const QString& confirmLabel = {});
    Q_INVOKABLE static QString chooseSaveFile(const QString& title, const QString& suggestedName,
                                              const QStringList& nameFilters = {});

    // Test seam: from now on every chooser returns `paths` at once (the
    // first for a single-path chooser; [] answers as a cancel), until
    // stopAnsweringChoosers().
    Q_INVOKABLE static void answerChoosers(const QStringList& paths);
    Q_INVOKABLE static void stopAnsweringChoosers();
    // The last chooser's request: {kind: "folders"|"file"|"files"|"saveFile",
    // title, confirmLabel, several, nameFilters, suggestedName, startFolder}.
    Q_INVOKABLE static QVariantMap lastChooserRequest();
};

}  // namespace orvia
