#include "files.h"

#include "filedialogs.h"
#include "reveal.h"
#include "trash.h"

namespace orvia {

QVariantMap Files::moveToTrash(const QString& path) {
    const TrashResult r = orvia::moveToTrash(path);
    return {{QStringLiteral("ok"), r.ok},
            {QStringLiteral("trashedPath"), r.trashedPath},
            {QStringLiteral("error"), r.error}};
}

void Files::reveal(const QStringList& paths) { revealInFileManager(paths); }

QStringList Files::chooseFolders(const QString& title, bool several, const QString& startFolder) {
    return orvia::chooseFolders(title, several, startFolder);
}

QString Files::chooseFile(const QString& title, const QStringList& nameFilters) {
    return orvia::chooseFile(title, nameFilters);
}

QString Files::chooseSaveFile(const QString& title, const QString& suggestedName, const QStringList& nameFilters) {
    return orvia::chooseSaveFile(title, suggestedName, nameFilters);
}

}  // namespace orvia
