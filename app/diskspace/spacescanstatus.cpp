#include "spacescanstatus.h"

namespace kelvaro::app {

SpaceScanStatus::SpaceScanStatus(QObject* parent) : QObject(parent), m_progressView(new ScanProgressModel(this)) {
    m_progressView->setTitle(QStringLiteral("Measuring folders…"));
}

QString SpaceScanStatus::statusRaw(ScanStatus s) {
    switch (s) {
    case ScanStatus::idle: return QStringLiteral("idle");
    case ScanStatus::scanning: return QStringLiteral("scanning");
    case ScanStatus::complete: return QStringLiteral("complete");
    case ScanStatus::error: return QStringLiteral("error");
    }
    return {};
}

void SpaceScanStatus::setStatus(ScanStatus s) {
    if (m_status == s) return;
    m_status = s;
    emit statusChanged();
}

void SpaceScanStatus::setErrorMessage(const std::optional<QString>& text) {
    if (m_errorMessage == text) return;
    m_errorMessage = text;
    emit errorMessageChanged();
}

void SpaceScanStatus::clearFailureBanner() {
    if (m_status == ScanStatus::complete) setErrorMessage(std::nullopt);
}

void SpaceScanStatus::setProgress(const std::optional<ScanProgress>& p) {
    if (m_progress == p) return;
    m_progress = p;
    m_progressView->setProgress(p);
    emit progressChanged();
}

void SpaceScanStatus::setCancelling(bool v) {
    if (m_cancelling == v) return;
    m_cancelling = v;
    m_progressView->setCancelling(v);
    emit cancellingChanged();
}

}  // namespace kelvaro::app
