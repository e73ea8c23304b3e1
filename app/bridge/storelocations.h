// Where results files live, the bookmarks of the scanned folders beside
// each, and the folders whose access is held while results are shown.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro::app {

// "<cache folder>/scans/last.kvs" (the temporary folder stands in when there
// is no cache folder); the folder is made on the way. Never fails.
QString resultsStorePath();
// "space.kvs" beside the duplicate results.
QString spaceStorePath();
// The bookmarks file beside a results file: same stem, extension
// "bookmarks.json" ("last.kvs" -> "last.bookmarks.json").
QString bookmarksPath(const QString& storePath);

// The folders a results file was made of, for a start form to offer again
// when the file itself could not be read: those of its bookmarks that still
// resolve, else the roots recorded in its side file ("last.kvs" ->
// "last.roots.json") that are still folders, in their order. Nothing when
// neither gives any. Never fails.
QStringList savedScanFolders(const QString& storePath);

struct LoadedBookmarks {
    QStringList folders;
    bool stale = false;
};

// The scanned folders whose access is held. On this platform a bookmark is
// the folder's absolute path bytes (Base64 in the file, so any byte string
// survives) and holding access does nothing; a folder that does not exist
// cannot be bookmarked, and one that no longer exists does not resolve.
class ScopedRoots {
public:
    ~ScopedRoots() { releaseAll(); }

    // Writes a JSON array of Base64 bookmarks beside the store, atomically.
    // An empty list writes "[]"; a list of which no folder can be
    // bookmarked writes nothing. Never fails.
    static void saveBookmarks(const QStringList& folders, const QString& storePath);
    // The folders that still resolve, in their saved order. A missing or
    // malformed file gives none. Never fails.
    static LoadedBookmarks loadBookmarks(const QString& storePath);

    // Replaces the held folders with these (each once, in order).
    void hold(const QStringList& folders);
    void releaseAll() { m_held.clear(); }
    QStringList urls() const { return m_held; }

private:
    QStringList m_held;
};

}  // namespace kelvaro::app
