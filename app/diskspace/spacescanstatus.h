// Where the disk-space scan stands as the screen reads it: idle, scanning,
// complete or failed, the failure's text, whether a Stop is under way and
// the scanning face's texts; the disk-space model runs the scan and sets it.
#pragma once

#include "scanprogressmodel.h"
#include "scanvalues.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

class SpaceScanStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The disk-space model owns its scan status.")
    // "idle", "scanning", "complete" or "error".
    Q_PROPERTY(QString status READ statusRaw NOTIFY statusChanged FINAL)
    // The last failure's text (a failed scan, or the banner over the
    // results); empty when there is none.
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged FINAL)
    // The texts of the scanning face, following `progress` and `cancelling`.
    Q_PROPERTY(kelvaro::app::ScanProgressModel* progressView READ progressView CONSTANT FINAL)

public:
    explicit SpaceScanStatus(QObject* parent = nullptr);

    ScanStatus status() const { return m_status; }
    void setStatus(ScanStatus s);
    static QString statusRaw(ScanStatus s);
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString>& text);
    // A new action of the user's clears the banner of the last failure
    // over complete results.
    void clearFailureBanner();
    std::optional<ScanProgress> progress() const { return m_progress; }
    void setProgress(const std::optional<ScanProgress>& p);
    bool cancelling() const { return m_cancelling; }
    void setCancelling(bool v);
    ScanProgressModel* progressView() const { return m_progressView; }

signals:
    void statusChanged();
    void errorMessageChanged();
    void progressChanged();
    void cancellingChanged();

private:
    QString statusRaw() const { return statusRaw(m_status); }
    QString errorText() const { return m_errorMessage.value_or(QString()); }

    ScanStatus m_status = ScanStatus::idle;
    std::optional<QString> m_errorMessage;
    std::optional<ScanProgress> m_progress;
    bool m_cancelling = false;
    ScanProgressModel* m_progressView = nullptr;
};

}  // namespace kelvaro::app
