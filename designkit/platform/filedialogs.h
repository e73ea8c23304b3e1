// Open and save panels: choosing folders and files, and the seam through
// which tests answer them without a dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

namespace orvia {

// Modal dialogs; they need a QApplication (widgets). Each returns absolute
// paths, or nothing when the user cancels. `confirmLabel` names the accept
// button ("Never Scan", "Protect", "Choose"); empty keeps the dialog's own.
QStringList chooseFolders(const QString& title, bool several, const QString& startFolder = {},
                          QWidget* parent = nullptr, const QString& confirmLabel = {});
QString chooseFile(const QString& title, const QStringList& nameFilters = {}, const QString& startFolder = {},
                   QWidget* parent = nullptr);
// Several existing files at once.
QStringList chooseFiles(const QString& title, const QStringList& nameFilters = {}, const QString& startFolder = {},
                        QWidget* parent = nullptr, const QString& confirmLabel = {});
QString chooseSaveFile(const QString& title, const QString& suggestedName, const QStringList& nameFilters = {},
                       const QString& startFolder = {}, QWidget* parent = nullptr);

// Sets a dialog up for choosing folders. The platform's own folder dialog
// picks only one folder, so for several the dialog is Qt's own, with
// extended selection in its views. A `confirmLabel` names the accept button.
void configureFolderDialog(QFileDialog& dialog, bool several, const QString& confirmLabel = {});

// What a chooser was asked for.
struct ChooserRequest {
    enum class Kind { folders, file, files, saveFile };
    Kind kind = Kind::folders;
    QString title;
    QString confirmLabel;  // folders and files
    bool several = false;  // folders and files
    QStringList nameFilters;
    QString suggestedName;  // save only
    QString startFolder;
};

// The one test seam of every chooser above (and of `Files` in QML): while an
// answer is set, no dialog opens and each chooser returns what the answer
// gives for its request (an empty list is a cancel; a single-path chooser
// takes the first path). Pass an empty function to open dialogs again.
//
//   orvia::setChooserAnswer([](const orvia::ChooserRequest&) {
//       return QStringList{QStringLiteral("/tmp/a")};
//   });
using ChooserAnswer = std::function<QStringList(const ChooserRequest&)>;
void setChooserAnswer(ChooserAnswer answer);
bool hasChooserAnswer();

// The request the last chooser made (answered or not), for tests.
ChooserRequest lastChooserRequest();

}  // namespace orvia
