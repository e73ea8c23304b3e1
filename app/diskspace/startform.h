// The disk-space start form as the screen reads it: the folders to scan and
// the two scan options, with the credential names the second one leaves out.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

class StartForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its start form.")
    Q_PROPERTY(QStringList folders READ folders WRITE setFolders NOTIFY foldersChanged FINAL)
    Q_PROPERTY(bool includeHidden READ includeHidden WRITE setIncludeHidden NOTIFY includeHiddenChanged FINAL)
    Q_PROPERTY(bool skipCredentials READ skipCredentials WRITE setSkipCredentials NOTIFY skipCredentialsChanged FINAL)
    Q_PROPERTY(QString credentialNamesText READ credentialNamesText CONSTANT FINAL)

public:
    // The options start as stored (ScanDefaults).
    StartForm(const QStringList& credentialNames, QObject* parent = nullptr);

    QStringList folders() const { return m_folders; }
    void setFolders(const QStringList& folders);
    bool includeHidden() const { return m_includeHidden; }
    void setIncludeHidden(bool v);
    bool skipCredentials() const { return m_skipCredentials; }
    void setSkipCredentials(bool v);
    // The engine's credential and key-store names that the option leaves out.
    QStringList credentialNames() const { return m_credentialNames; }
    QString credentialNamesText() const { return m_credentialNames.join(QStringLiteral(", ")); }

    Q_INVOKABLE void removeFolder(int index);
    Q_INVOKABLE void addFolders(const QStringList& paths);

signals:
    void foldersChanged();
    void includeHiddenChanged();
    void skipCredentialsChanged();

private:
    QStringList m_folders;
    bool m_includeHidden = true;
    bool m_skipCredentials = true;
    QStringList m_credentialNames;
};

}  // namespace kelvaro::app
