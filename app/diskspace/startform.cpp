#include "startform.h"

#include "userdefaults.h"

namespace kelvaro::app {
namespace {

// A stored Boolean, else true (missing key or any other type).
bool storedFlagOrTrue(const QString& key) {
    const QVariant v = orvia::UserDefaults::standard().value(key);
    return v.typeId() == QMetaType::Bool ? v.toBool() : true;
}

}  // namespace

StartForm::StartForm(const QStringList& credentialNames, QObject* parent)
    : QObject(parent),
      m_includeHidden(storedFlagOrTrue(QStringLiteral("defaultIncludeHidden"))),
      m_skipCredentials(storedFlagOrTrue(QStringLiteral("skipCredentials"))),
      m_credentialNames(credentialNames) {}

void StartForm::setFolders(const QStringList& folders) {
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
    if (index < 0 || index >= m_folders.size()) return;
    m_folders.removeAt(index);
    emit foldersChanged();
}

void StartForm::addFolders(const QStringList& paths) {
    if (paths.isEmpty()) return;
    m_folders.append(paths);
    emit foldersChanged();
}

}  // namespace kelvaro::app
