#include "scansetup.h"

#include "scandefaults.h"

#include <QFile>

#include <algorithm>

namespace kelvaro::app {

ScanSetup::ScanSetup(EngineSeam& engine, QObject* parent) : QObject(parent), m_engine(engine) {
    using Flag = ScanDefaults::Flag;
    m_minSize = std::uint64_t(ScanDefaults::read(ScanDefaults::Count::minSize));
    m_includeHidden = ScanDefaults::read(Flag::includeHidden);
    m_followSymlinks = ScanDefaults::read(Flag::followSymlinks);
    m_threads = ScanDefaults::read(ScanDefaults::Count::threads);
    m_useSHA256 = ScanDefaults::read(Flag::useSHA256);
    m_ignoreBuildOutput = ScanDefaults::read(Flag::ignoreBuildOutput);
    m_skipCredentials = ScanDefaults::read(Flag::skipCredentials);
    m_analyzeDirs = ScanDefaults::read(Flag::analyzeDirs);
}

void ScanSetup::setFolders(const QStringList& folders) {
    if (folders == m_folders) return;
    m_folders = folders;
    emit foldersChanged();
}

void ScanSetup::removeFolder(int index) {
    if (index < 0 || index >= m_folders.size()) return;
    m_folders.removeAt(index);
    emit foldersChanged();
}

void ScanSetup::addFolders(const QStringList& folders) {
    if (folders.isEmpty()) return;
    m_folders.append(folders);
    emit foldersChanged();
}

#define KELVARO_SETTING(setter, member)          \
    void ScanSetup::setter(decltype(member) v) { \
        if (v == member) return;                 \
        member = v;                              \
        emit settingsChanged();                  \
    }
KELVARO_SETTING(setMinSize, m_minSize)
KELVARO_SETTING(setMaxSize, m_maxSize)
KELVARO_SETTING(setIncludeHidden, m_includeHidden)
KELVARO_SETTING(setFollowSymlinks, m_followSymlinks)
KELVARO_SETTING(setThreads, m_threads)
KELVARO_SETTING(setUseSHA256, m_useSHA256)
KELVARO_SETTING(setIgnoreBuildOutput, m_ignoreBuildOutput)
KELVARO_SETTING(setSkipCredentials, m_skipCredentials)
KELVARO_SETTING(setAnalyzeDirs, m_analyzeDirs)
#undef KELVARO_SETTING

QString ScanSetup::credentialNamesText() { return credentialNames(m_engine).join(QStringLiteral(", ")); }

std::optional<QString> ScanSetup::refusal() const {
    if (m_folders.isEmpty()) return QStringLiteral("Add at least one folder to scan.");
    for (const QString& folder : m_folders) {
        if (const int state = m_engine.rootState(QFile::encodeName(folder).constData()); state != 0)
            return KelvaroError::folderUnreadable(folder, state).message();
    }
    return std::nullopt;
}

ScanOptions ScanSetup::options() const {
    ScanOptions options;
    options.paths = m_folders;
    options.minSize = m_minSize;
    options.maxSize = m_maxSize;
    options.includeHidden = m_includeHidden;
    options.followSymlinks = m_followSymlinks;
    options.threads = std::uint32_t(std::clamp<std::int64_t>(m_threads, 0, UINT32_MAX));
    options.useSHA256 = m_useSHA256;
    options.ignoreBuildOutput = m_ignoreBuildOutput;
    options.skipCredentials = m_skipCredentials;
    options.analyzeDirs = m_analyzeDirs;
    return options;
}

void ScanSetup::rememberFolderAnalysis() const { ScanDefaults::write(ScanDefaults::Flag::analyzeDirs, m_analyzeDirs); }

}  // namespace kelvaro::app
