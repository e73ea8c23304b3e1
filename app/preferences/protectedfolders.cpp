/*
 * Keeps the protected-folder list in a StoredList under "protectedFolders" that emits
 * foldersChanged on a change, with one shared instance made on first use.
 */
#include "protectedfolders.h"

namespace kelvaro::app {

ProtectedFolders& ProtectedFolders::shared() {
    // Made once on the heap with no parent, so no QObject owner deletes it.
    static ProtectedFolders* instance = new ProtectedFolders(nullptr);
    return *instance;
}

ProtectedFolders::ProtectedFolders(QObject* parent)
    : QObject(parent), m_list(this, QStringLiteral("protectedFolders"), [this] { emit foldersChanged(); }) {}

bool ProtectedFolders::add(const QString& path) {
    const QString p = normalizedEntry(path);
    // Only an absolute path passes, so "/" is accepted while a bare name is not.
    if (!p.startsWith(u'/')) return false;
    return m_list.appendAndWrite(p);
}

int ProtectedFolders::addChosen(const QStringList& paths) {
    int added = 0;
    for (const QString& path : paths) {
        const QString p = chosenPathEntry(path);
        if (p.startsWith(u'/') && m_list.appendAndWrite(p)) ++added;
    }
    return added;
}

void ProtectedFolders::remove(const QString& path) { m_list.removeAndWrite(path); }

}  // namespace kelvaro::app
