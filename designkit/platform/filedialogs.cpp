/*
 * Runs each chooser either through a process-wide test answer or through a modal QFileDialog.
 * Every public chooser fills a ChooserRequest and passes it to answered. That function records the
 * request as the last one and, when an answer function is set, returns that function's list
 * instead of letting a dialog open. Folder results are cut to one path when several is false and
 * are made absolute; the file choosers return their paths without that pass. The answer and the
 * record live in function-local statics and persist across calls until replaced.
 */
#include "filedialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTreeView>

#include <optional>

namespace orvia {
namespace {

// Main thread only, like the dialogs themselves.
ChooserAnswer& answerSlot() {
    static ChooserAnswer answer;
    return answer;
}

ChooserRequest& lastRequest() {
    static ChooserRequest request;
    return request;
}

// The seam's answer, or nothing when a dialog must open.
std::optional<QStringList> answered(const ChooserRequest& request) {
    // Recorded before the check, so lastChooserRequest also reflects requests that open a real
    // dialog.
    lastRequest() = request;
    if (!answerSlot()) return std::nullopt;
    // An empty list is still a value, not nullopt, so callers take it as a cancel and do not open
    // a dialog.
    return answerSlot()(request);
}

// An empty start folder opens in the home directory.
QString startIn(const QString& folder) { return folder.isEmpty() ? QDir::homePath() : folder; }

}  // namespace

void setChooserAnswer(ChooserAnswer answer) { answerSlot() = std::move(answer); }
bool hasChooserAnswer() { return bool(answerSlot()); }
ChooserRequest lastChooserRequest() { return lastRequest(); }

void configureFolderDialog(QFileDialog& dialog, bool several, const QString& confirmLabel) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // An empty label keeps the dialog's own accept text.
    if (!confirmLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, confirmLabel);
    if (!several) return;
    // The option is set before the views are searched, so the named views found are those of Qt's
    // own widget dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    for (auto* view : dialog.findChildren<QListView*>(QStringLiteral("listView")))
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (auto* view : dialog.findChildren<QTreeView*>(QStringLiteral("treeView")))
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QStringList chooseFolders(const QString& title, bool several, const QString& startFolder, QWidget* parent,
                          const QString& confirmLabel) {
    ChooserRequest request;
    request.kind = ChooserRequest::Kind::folders;
    request.title = title;
    request.confirmLabel = confirmLabel;
    request.several = several;
    request.startFolder = startFolder;
    QStringList chosen;
    if (const auto a = answered(request)) {
        chosen = *a;
    } else {
        QFileDialog dialog(parent, title, startIn(startFolder));
        configureFolderDialog(dialog, several, confirmLabel);
        // A cancel returns an empty list and skips the trimming and absolute-path pass below.
        if (dialog.exec() != QDialog::Accepted) return {};
        chosen = dialog.selectedFiles();
    }
    // For example, an answer of ["/a", "/b"] with several false becomes ["/a"].
    if (!several && chosen.size() > 1) chosen = chosen.mid(0, 1);
    // A relative path is resolved against the current directory. For example, "a" run from /home/u
    // becomes "/home/u/a".
    for (QString& p : chosen) p = QDir(p).absolutePath();
    return chosen;
}

QString chooseFile(const QString& title, const QStringList& nameFilters, const QString& startFolder, QWidget* parent) {
    ChooserRequest request;
    request.kind = ChooserRequest::Kind::file;
    request.title = title;
    request.nameFilters = nameFilters;
    request.startFolder = startFolder;
    // value(0) on an empty answer gives an empty string, which reads as a cancel. Otherwise the
    // first path is returned as given.
    if (const auto a = answered(request)) return a->value(0);
    QFileDialog dialog(parent, title, startIn(startFolder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
    // An accepted dialog with no selection also reads as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QStringList chooseFiles(const QString& title, const QStringList& nameFilters, const QString& startFolder,
                        QWidget* parent, const QString& confirmLabel) {
    ChooserRequest request;
    request.kind = ChooserRequest::Kind::files;
    request.title = title;
    request.confirmLabel = confirmLabel;
    // This chooser always allows several files, so the request says so regardless of the caller.
    request.several = true;
    request.nameFilters = nameFilters;
    request.startFolder = startFolder;
    if (const auto a = answered(request)) return *a;
    QFileDialog dialog(parent, title, startIn(startFolder));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
    if (!confirmLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, confirmLabel);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

QString chooseSaveFile(const QString& title, const QString& suggestedName, const QStringList& nameFilters,
                       const QString& startFolder, QWidget* parent) {
    ChooserRequest request;
    request.kind = ChooserRequest::Kind::saveFile;
    request.title = title;
    request.nameFilters = nameFilters;
    request.suggestedName = suggestedName;
    request.startFolder = startFolder;
    if (const auto a = answered(request)) return a->value(0);
    QFileDialog dialog(parent, title, startIn(startFolder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Pre-fills the file name field with the suggestion.
    dialog.selectFile(suggestedName);
    if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace orvia
