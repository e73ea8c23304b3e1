// The folders the user protects: still scanned, never deleted from. Kept
// under the settings key "protectedFolders" as an array of absolute paths,
// which the results stores hand to the engine whenever results open.
#pragma once

#include "storedlist.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class QQmlEngine;
class QJSEngine;

namespace kelvaro::app {

// One shared instance serves the settings window, the duplicate model and
// the disk-space model (`ProtectedFolders::shared()`, the QML singleton
// `ProtectedFolders`). Any other instance still follows the stored key and
// re-reads it before each change, so a folder protected in one place is
// never dropped by a write from another.
class ProtectedFolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList folders READ folders WRITE setFolders NOTIFY foldersChanged FINAL)

public:
    static ProtectedFolders& shared();
    // The QML engine's instance: shared() (defined with the QML module).
    static ProtectedFolders* create(QQmlEngine*, QJSEngine*);

    explicit ProtectedFolders(QObject* parent);

    QStringList folders() const { return m_list.list(); }
    // In memory only; the next change of the stored key replaces it.
    void setFolders(const QStringList& folders) { m_list.assign(folders); }

    // Normalises the path and appends it; false (nothing changed, nothing
    // written) for a text that does not begin with "/" after trimming, or a
    // folder already listed. "/" itself can be protected.
    Q_INVOKABLE bool add(const QString& path);
    // Appends folders picked in a chooser exactly as named (a name may end in
    // a space), skipping any that is not absolute or is listed already.
    // Answers how many were added.
    Q_INVOKABLE int addChosen(const QStringList& paths);
    // Removes every entry equal to `path` and writes the list, also when
    // nothing matched.
    Q_INVOKABLE void remove(const QString& path);

signals:
    void foldersChanged();

private:
    detail::StoredList m_list;
};

}  // namespace kelvaro::app
