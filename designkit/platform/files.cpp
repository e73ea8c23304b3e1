/*
 * Static QML-facing wrappers over the trash, reveal and chooser functions. They turn results into
 * QVariantMaps and pass null parents and default start folders. answerChoosers and
 * stopAnsweringChoosers set the same answer function that the C++ choosers consult, so QML and C++
 * tests share one seam.
 */
#include "files.h"

#include "filedialogs.h"
#include "reveal.h"
#include "trash.h"

namespace orvia {

QVariantMap Files::moveToTrash(const QString& path) {
    const TrashResult r = orvia::moveToTrash(path);
    // Field by field from TrashResult, so QML reads result.ok, result.trashedPath and
    // result.error.
    return {{QStringLiteral("ok"), r.ok},
            {QStringLiteral("trashedPath"), r.trashedPath},
            {QStringLiteral("error"), r.error}};
}

void Files::reveal(const QStringList& paths) { revealInFileManager(paths); }

QStringList Files::chooseFolders(const QString& title, bool several, const QString& startFolder,
                                 const QString& confirmLabel) {
    // With no parent widget the dialog is not tied to any window.
    return orvia::chooseFolders(title, several, startFolder, nullptr, confirmLabel);
}

QString Files::chooseFile(const QString& title, const QStringList& nameFilters) {
    return orvia::chooseFile(title, nameFilters);
}

QStringList Files::chooseFiles(const QString& title, const QStringList& nameFilters, const QString& confirmLabel) {
    // The empty start folder makes the dialog open in the home directory.
    return orvia::chooseFiles(title, nameFilters, {}, nullptr, confirmLabel);
}

QString Files::chooseSaveFile(const QString& title, const QString& suggestedName, const QStringList& nameFilters) {
    return orvia::chooseSaveFile(title, suggestedName, nameFilters);
}

void Files::answerChoosers(const QStringList& paths) {
    // The list is captured by value and the request is ignored, so every chooser kind gets the
    // same list.
    setChooserAnswer([paths](const ChooserRequest&) { return paths; });
}

// An empty function makes hasChooserAnswer false, so dialogs open again.
void Files::stopAnsweringChoosers() { setChooserAnswer({}); }

QVariantMap Files::lastChooserRequest() {
    const ChooserRequest r = orvia::lastChooserRequest();
    // Indexed by int(r.kind), so this must follow the order of ChooserRequest::Kind: folders,
    // file, files, saveFile.
    static const char* const kinds[] = {"folders", "file", "files", "saveFile"};
    return {{QStringLiteral("kind"), QString::fromLatin1(kinds[int(r.kind)])},
            {QStringLiteral("title"), r.title},
            {QStringLiteral("confirmLabel"), r.confirmLabel},
            {QStringLiteral("several"), r.several},
            {QStringLiteral("nameFilters"), r.nameFilters},
            {QStringLiteral("suggestedName"), r.suggestedName},
            {QStringLiteral("startFolder"), r.startFolder}};
}

}  // namespace orvia
