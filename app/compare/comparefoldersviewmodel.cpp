#include "comparefoldersviewmodel.h"

#include "awaiting.h"

#include <QFuture>

namespace kelvaro::app {

CompareFoldersViewModel::CompareFoldersViewModel(QObject* parent) : CompareFoldersViewModel(realEngine(), parent) {}

CompareFoldersViewModel::CompareFoldersViewModel(EngineSeam& engine, QObject* parent)
    : QObject(parent), m_seam(engine), m_engine(engine) {
    m_progressView.setTitle(tr("Comparing folders…"));
    m_poll = new ScanProgressPoll(
        m_engine.live(), m_seam, [this](const std::optional<ScanProgress>& p) { setProgress(p); }, this);
    connect(m_poll, &ScanProgressPoll::activeChanged, this, &CompareFoldersViewModel::pollTaskChanged);
}

CompareFoldersViewModel::~CompareFoldersViewModel() = default;

QString CompareFoldersViewModel::statusName() const {
    switch (m_status) {
    case ScanStatus::idle: return QStringLiteral("idle");
    case ScanStatus::scanning: return QStringLiteral("scanning");
    case ScanStatus::complete: return QStringLiteral("complete");
    case ScanStatus::error: return QStringLiteral("error");
    }
    return {};
}

bool CompareFoldersViewModel::canCompare() const {
    return !m_folderA.isEmpty() && !m_folderB.isEmpty() && m_status != ScanStatus::scanning;
}

void CompareFoldersViewModel::setStatus(ScanStatus status) {
    if (m_status == status) return;
    const bool could = canCompare();
    m_status = status;
    emit statusChanged();
    if (could != canCompare()) emit canCompareChanged();
}

// A result has no equality: every assignment is announced. The sheet of
// what was not read belongs to the result it lists.
void CompareFoldersViewModel::setResult(std::optional<CompareResult> result) {
    closeSkippedList();
    m_result = std::move(result);
    m_figures.show(m_result);
    emit resultChanged();
}

void CompareFoldersViewModel::openSkippedList() {
    if (m_skippedList || m_figures.skippedCount() == 0) return;
    m_skippedList = new CompareSkippedList(*m_result, this);
    emit skippedListChanged();
}

void CompareFoldersViewModel::closeSkippedList() {
    if (!m_skippedList) return;
    m_skippedList->deleteLater();
    m_skippedList = nullptr;
    emit skippedListChanged();
}

void CompareFoldersViewModel::setErrorMessage(std::optional<QString> message) {
    if (m_errorMessage == message) return;
    m_errorMessage = std::move(message);
    emit errorMessageChanged();
}

void CompareFoldersViewModel::setProgress(std::optional<ScanProgress> progress) {
    if (m_progress == progress) return;
    m_progress = std::move(progress);
    m_progressView.setProgress(m_progress);
    emit progressChanged();
}

void CompareFoldersViewModel::setCancelling(bool on) {
    if (m_cancelling == on) return;
    m_cancelling = on;
    m_progressView.setCancelling(on);
    emit cancellingChanged();
}

void CompareFoldersViewModel::setFolderA(const QString& path) {
    setFolder(m_folderA, path, &CompareFoldersViewModel::folderAChanged);
}

void CompareFoldersViewModel::setFolderB(const QString& path) {
    setFolder(m_folderB, path, &CompareFoldersViewModel::folderBChanged);
}

// The tree and figures shown belong to the folders compared: under a new
// path they would describe a folder that was never compared. A compare
// still running is left to finish; its result is not shown (finish).
void CompareFoldersViewModel::setFolder(QString& folder, const QString& path,
                                        void (CompareFoldersViewModel::*changed)()) {
    if (folder == path) return;
    const bool could = canCompare();
    folder = path;
    // Put away before the change is told, so whoever follows the folders
    // finds no comparison held.
    if (m_status == ScanStatus::complete || m_status == ScanStatus::error) reset();
    emit(this->*changed)();
    if (could != canCompare()) emit canCompareChanged();
}

void CompareFoldersViewModel::setIncludeHidden(bool on) {
    if (m_includeHidden == on) return;
    m_includeHidden = on;
    emit includeHiddenChanged();
}

void CompareFoldersViewModel::setFollowSymlinks(bool on) {
    if (m_followSymlinks == on) return;
    m_followSymlinks = on;
    emit followSymlinksChanged();
}

void CompareFoldersViewModel::compare() {
    // The state moves to scanning before anything is awaited, so a second
    // call while this one runs (a double click) starts nothing.
    if (m_status == ScanStatus::scanning) return;
    const QString first = m_folderA;
    const QString second = m_folderB;
    if (first.isEmpty() || second.isEmpty()) return;
    m_compared = {first, second};
    setStatus(ScanStatus::scanning);
    setErrorMessage(std::nullopt);
    setResult(std::nullopt);
    startPolling();
    whenDone(m_engine.compareFolders(first, second, m_includeHidden, m_followSymlinks), this,
             [this](Outcome<CompareOutcome> outcome) {
                 if (outcome.ok()) finish(*outcome.value);
             });
}

void CompareFoldersViewModel::finish(const CompareOutcome& outcome) {
    if (m_compared != std::pair(m_folderA, m_folderB)) {
        // A folder changed while it ran: what it found is of another folder.
        setStatus(ScanStatus::idle);
    } else if (const auto* result = std::get_if<CompareResult>(&outcome)) {
        setResult(*result);
        setStatus(ScanStatus::complete);
    } else {
        const KelvaroError& error = std::get<KelvaroError>(outcome);
        if (error.kind == KelvaroError::Kind::cancelled) {
            setStatus(ScanStatus::idle);
        } else {
            setErrorMessage(error.message());
            setStatus(ScanStatus::error);
        }
    }
    stopPolling();
}

void CompareFoldersViewModel::cancel() {
    if (m_status != ScanStatus::scanning || m_cancelling) return;
    setCancelling(true);
    m_engine.live()->requestCancel(m_seam);
}

void CompareFoldersViewModel::startPolling() {
    setProgress(std::nullopt);
    setCancelling(false);
    m_poll->start();
}

void CompareFoldersViewModel::stopPolling() {
    m_poll->stop();
    setProgress(std::nullopt);
    setCancelling(false);
}

void CompareFoldersViewModel::reset() {
    setStatus(ScanStatus::idle);
    setResult(std::nullopt);
    setErrorMessage(std::nullopt);
}

}  // namespace kelvaro::app
