#include "comparefoldersviewmodel.h"

#include "filestatus.h"
#include "awaiting.h"

#include <QFuture>

namespace kelvaro::app {

CompareFoldersViewModel::CompareFoldersViewModel(QObject* parent) : CompareFoldersViewModel(realEngine(), parent) {}

CompareFoldersViewModel::CompareFoldersViewModel(EngineSeam& engine, QObject* parent)
    : QObject(parent), m_seam(engine), m_engine(engine) {
    m_progressView.setTitle(tr("Comparing folders…"));
    m_pollTimer.setInterval(kPollIntervalMs);
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pollTimer, &QTimer::timeout, this, &CompareFoldersViewModel::pollProgress);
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
    emit resultChanged();
}

void CompareFoldersViewModel::openSkippedList() {
    if (m_skippedList || skippedCount() == 0) return;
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
    if (m_folderA == path) return;
    const bool could = canCompare();
    m_folderA = path;
    emit folderAChanged();
    if (could != canCompare()) emit canCompareChanged();
}

void CompareFoldersViewModel::setFolderB(const QString& path) {
    if (m_folderB == path) return;
    const bool could = canCompare();
    m_folderB = path;
    emit folderBChanged();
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

QString CompareFoldersViewModel::verdictLabel() const {
    return differenceCount() > 0 ? tr("Differs") : tr("Identical");
}

QString CompareFoldersViewModel::verdictValue() const {
    const qint64 d = differenceCount();
    return d > 0 ? QString::number(d) : tr("OK");
}

QVariantList CompareFoldersViewModel::chips() const {
    const std::pair<FileStatus, QString> order[] = {{FileStatus::identical, tr("Identical")},
                                                    {FileStatus::onlyA, tr("Only in A")},
                                                    {FileStatus::onlyB, tr("Only in B")},
                                                    {FileStatus::modified, tr("Modified")}};
    QVariantList out;
    for (const auto& [status, title] : order) {
        const QString raw = fileStatusRaw(status);
        out.append(QVariantMap{{QStringLiteral("status"), raw},
                               {QStringLiteral("title"), title},
                               {QStringLiteral("count"), countOf(raw)},
                               {QStringLiteral("countText"), QString::number(countOf(raw))},
                               {QStringLiteral("share"), share(raw)},
                               {QStringLiteral("meterLabel"), tr("%1 share").arg(title)}});
    }
    return out;
}

qint64 CompareFoldersViewModel::countOf(const QString& status) const {
    const std::optional<FileStatus> s = fileStatusFromRaw(status);
    if (!s) return 0;
    switch (*s) {
    case FileStatus::identical: return identicalCount();
    case FileStatus::modified: return modifiedCount();
    case FileStatus::onlyA: return onlyInACount();
    case FileStatus::onlyB: return onlyInBCount();
    }
    return 0;
}

double CompareFoldersViewModel::share(const QString& status) const {
    const qint64 total = totalCount();
    if (total <= 0) return 0.0;
    return double(countOf(status)) / double(total);
}

void CompareFoldersViewModel::compare() {
    // The state moves to scanning before anything is awaited, so a second
    // call while this one runs (a double click) starts nothing.
    if (m_status == ScanStatus::scanning) return;
    const QString first = m_folderA;
    const QString second = m_folderB;
    if (first.isEmpty() || second.isEmpty()) return;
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
    if (const auto* result = std::get_if<CompareResult>(&outcome)) {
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
    const bool was = m_pollTimer.isActive();
    m_pollTimer.start();
    if (!was) emit pollTaskChanged();
    pollProgress();
}

void CompareFoldersViewModel::stopPolling() {
    if (m_pollTimer.isActive()) {
        m_pollTimer.stop();
        emit pollTaskChanged();
    }
    setProgress(std::nullopt);
    setCancelling(false);
}

void CompareFoldersViewModel::pollProgress() { setProgress(m_engine.live()->snapshot(m_seam)); }

void CompareFoldersViewModel::reset() {
    setStatus(ScanStatus::idle);
    setResult(std::nullopt);
    setErrorMessage(std::nullopt);
}

}  // namespace kelvaro::app
