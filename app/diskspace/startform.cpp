/*
 * Holds the disk-space start form's state for QML: the folders to scan and two scan options,
 * seeded from ScanDefaults when constructed, plus the credential names kept as given. Each setter
 * and list edit emits its change signal only when something actually changes.
 */
#include "startform.h"

#include "scandefaults.h"

namespace kelvaro::app {

StartForm::StartForm(const QStringList& credentialNames, QObject* parent)
    : QObject(parent),
      m_includeHidden(ScanDefaults::read(ScanDefaults::Flag::includeHidden)),
      m_skipCredentials(ScanDefaults::read(ScanDefaults::Flag::skipCredentials)),
      m_credentialNames(credentialNames) {}

void StartForm::setFolders(const QStringList& folders) {
    // Comparing first means a QML binding that writes back the same list raises no foldersChanged,
    // so bindings cannot loop.
    if (m_folders == folders) return;
    m_folders = folders;
    emit foldersChanged();
}

void StartForm::setIncludeHidden(bool v) {
    if (m_includeHidden == v) return;
    m_includeHidden = v;
    emit includeHiddenChanged();
}

void StartForm::setSkipCredentials(bool v) {
    if (m_skipCredentials == v) return;
    m_skipCredentials = v;
    emit skipCredentialsChanged();
}

void StartForm::removeFolder(int index) {
    // An index out of range is ignored silently and emits nothing.
    if (index < 0 || index >= m_folders.size()) return;
    m_folders.removeAt(index);
    emit foldersChanged();
}

void StartForm::addFolders(const QStringList& paths) {
    if (paths.isEmpty()) return;
    // Paths are appended as they come, so a folder already listed is listed again.
    m_folders.append(paths);
    emit foldersChanged();
}

}  // namespace kelvaro::app
