// The duplicate scan's setup as the form reads it: the folders to scan and
// the scan's options, which start from the stored defaults.
#pragma once

#include "enginerunner.h"
#include "scanvalues.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

class ScanSetup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duplicate scan model owns its setup.")
    Q_PROPERTY(QStringList folders READ folders NOTIFY foldersChanged FINAL)
    Q_PROPERTY(double minSize READ minSizeForQml WRITE setMinSizeForQml NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double maxSize READ maxSizeForQml WRITE setMaxSizeForQml NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool includeHidden READ includeHidden WRITE setIncludeHidden NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool followSymlinks READ followSymlinks WRITE setFollowSymlinks NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int threads READ threadsForQml WRITE setThreadsForQml NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool useSHA256 READ useSHA256 WRITE setUseSHA256 NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool ignoreBuildOutput READ ignoreBuildOutput WRITE setIgnoreBuildOutput NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool skipCredentials READ skipCredentials WRITE setSkipCredentials NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool analyzeDirs READ analyzeDirs WRITE setAnalyzeDirs NOTIFY settingsChanged FINAL)

public:
    // The options start as stored (ScanDefaults); the maximum size has no
    // stored default and starts at none.
    explicit ScanSetup(EngineSeam& engine, QObject* parent = nullptr);

    // The folders to scan belong to this setup: the screens show them and
    // change them only through these calls, so a view rebuilt on a tab
    // change cannot write its empty start state into them.
    QStringList folders() const { return m_folders; }
    Q_INVOKABLE void setFolders(const QStringList& folders);
    Q_INVOKABLE void removeFolder(int index);
    // Adds the chosen folders after the others; the same folder twice is
    // listed twice.
    Q_INVOKABLE void addFolders(const QStringList& folders);

    std::uint64_t minSize() const { return m_minSize; }
    void setMinSize(std::uint64_t v);
    std::uint64_t maxSize() const { return m_maxSize; }
    void setMaxSize(std::uint64_t v);
    bool includeHidden() const { return m_includeHidden; }
    void setIncludeHidden(bool v);
    bool followSymlinks() const { return m_followSymlinks; }
    void setFollowSymlinks(bool v);
    std::int64_t threads() const { return m_threads; }
    void setThreads(std::int64_t v);
    bool useSHA256() const { return m_useSHA256; }
    void setUseSHA256(bool v);
    bool ignoreBuildOutput() const { return m_ignoreBuildOutput; }
    void setIgnoreBuildOutput(bool v);
    bool skipCredentials() const { return m_skipCredentials; }
    void setSkipCredentials(bool v);
    bool analyzeDirs() const { return m_analyzeDirs; }
    void setAnalyzeDirs(bool v);

    // The engine's credential and key-store names, asked anew, joined by ", ".
    Q_INVOKABLE QString credentialNamesText();

    // Why a scan of the folders cannot start (none listed, or one that is
    // missing, is not a folder or cannot be listed), or nothing.
    std::optional<QString> refusal() const;
    // The options of a scan of the folders, without the Never Scan rules.
    ScanOptions options() const;
    // A started scan keeps the folder analysis choice for the next start.
    void rememberFolderAnalysis() const;

signals:
    void foldersChanged();
    void settingsChanged();

private:
    double minSizeForQml() const { return double(m_minSize); }
    void setMinSizeForQml(double v) { setMinSize(v <= 0 ? 0 : std::uint64_t(v)); }
    double maxSizeForQml() const { return double(m_maxSize); }
    void setMaxSizeForQml(double v) { setMaxSize(v <= 0 ? 0 : std::uint64_t(v)); }
    int threadsForQml() const { return int(m_threads); }
    void setThreadsForQml(int v) { setThreads(v); }

    EngineSeam& m_engine;
    QStringList m_folders;
    std::uint64_t m_minSize = 0;
    std::uint64_t m_maxSize = 0;
    bool m_includeHidden = true;
    bool m_followSymlinks = false;
    std::int64_t m_threads = 0;
    bool m_useSHA256 = false;
    bool m_ignoreBuildOutput = true;
    bool m_skipCredentials = true;
    bool m_analyzeDirs = false;
};

}  // namespace kelvaro::app
