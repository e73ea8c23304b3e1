#include "filedialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTreeView>

namespace orvia {

void configureFolderDialog(QFileDialog& dialog, bool several) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!several) return;
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    for (auto* view : dialog.findChildren<QListView*>(QStringLiteral("listView")))
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (auto* view : dialog.findChildren<QTreeView*>(QStringLiteral("treeView")))
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QStringList chooseFolders(const QString& title, bool several, const QString& startFolder, QWidget* parent) {
    QFileDialog dialog(parent, title, startFolder.isEmpty() ? QDir::homePath() : startFolder);
    configureFolderDialog(dialog, several);
    if (dialog.exec() != QDialog::Accepted) return {};
    QStringList chosen = dialog.selectedFiles();
    if (!several && chosen.size() > 1) chosen = chosen.mid(0, 1);
    for (QString& p : chosen) p = QDir(p).absolutePath();
    return chosen;
}

QString chooseFile(const QString& title, const QStringList& nameFilters, const QString& startFolder,
                   QWidget* parent) {
    QFileDialog dialog(parent, title, startFolder.isEmpty() ? QDir::homePath() : startFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString chooseSaveFile(const QString& title, const QString& suggestedName, const QStringList& nameFilters,
                       const QString& startFolder, QWidget* parent) {
    QFileDialog dialog(parent, title, startFolder.isEmpty() ? QDir::homePath() : startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggestedName);
    if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace orvia
