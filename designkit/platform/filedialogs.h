// Open and save panels: choosing folders and files.
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace orvia {

// Modal dialogs; they need a QApplication (widgets). Each returns absolute
// paths, or nothing when the user cancels.
QStringList chooseFolders(const QString& title, bool several, const QString& startFolder = {},
                          QWidget* parent = nullptr);
QString chooseFile(const QString& title, const QStringList& nameFilters = {},
                   const QString& startFolder = {}, QWidget* parent = nullptr);
QString chooseSaveFile(const QString& title, const QString& suggestedName,
                       const QStringList& nameFilters = {}, const QString& startFolder = {},
                       QWidget* parent = nullptr);

// Sets a dialog up for choosing folders. The platform's own folder dialog
// picks only one folder, so for several the dialog is Qt's own, with
// extended selection in its views.
void configureFolderDialog(QFileDialog& dialog, bool several);

}  // namespace orvia
