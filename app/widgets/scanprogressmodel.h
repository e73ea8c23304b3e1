// The texts of the scan progress view: headline, counters, the path being
// read and the note when one path has been stuck for a while.
#pragma once

#include "scanvalues.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

struct ScanProgressTexts {
    QString headline;
    QString counters;      // clauses joined by " · "; empty without a snapshot
    QString counterValue;  // the grouped count of files found
    std::optional<double> fraction;
    std::optional<QString> path;       // absent while cancelling
    std::optional<QString> stallNote;  // from 5 s of waiting on one path
    bool stallIsWarning = false;       // the scanning phase (opening folders)
    QString accessibleLabel;           // headline, ". ", counters
    QString cancelTitle;               // "Cancel" or "Stopping…"
};

// `title` is what the screen shows before the first snapshot.
ScanProgressTexts scanProgressTexts(const QString& title, const std::optional<ScanProgress>& progress, bool cancelling);

// The headline of a phase ("Finding files", …).
QString scanPhaseHeadline(ScanProgress::Phase phase);

// What a screen's model hands its ScanProgressView: it sets the snapshot on
// every poll and the view binds to the texts.
//
//   C++:  m_progressView->setProgress(snapshot);   // each poll
//         m_progressView->setCancelling(true);      // on Cancel
//   QML:  ScanProgressView { model: screen.progressView; onCancel: screen.cancel() }
class ScanProgressModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool cancelling READ cancelling WRITE setCancelling NOTIFY changed FINAL)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString headline READ headline NOTIFY changed FINAL)
    Q_PROPERTY(QString counters READ counters NOTIFY changed FINAL)
    Q_PROPERTY(QString counterValue READ counterValue NOTIFY changed FINAL)
    Q_PROPERTY(bool hasFraction READ hasFraction NOTIFY changed FINAL)
    // 0…1; 0 when there is none (the meter sweeps then).
    Q_PROPERTY(double fraction READ fraction NOTIFY changed FINAL)
    Q_PROPERTY(QString path READ path NOTIFY changed FINAL)
    Q_PROPERTY(QString stallNote READ stallNote NOTIFY changed FINAL)
    Q_PROPERTY(bool stallIsWarning READ stallIsWarning NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString cancelTitle READ cancelTitle NOTIFY changed FINAL)

public:
    explicit ScanProgressModel(QObject* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    bool cancelling() const { return m_cancelling; }
    void setCancelling(bool cancelling);
    void setProgress(const std::optional<ScanProgress>& progress);

    bool hasProgress() const { return m_progress.has_value(); }
    QString headline() const { return m_texts.headline; }
    QString counters() const { return m_texts.counters; }
    QString counterValue() const { return m_texts.counterValue; }
    bool hasFraction() const { return m_texts.fraction.has_value(); }
    double fraction() const { return m_texts.fraction.value_or(0.0); }
    QString path() const { return m_texts.path.value_or(QString()); }
    QString stallNote() const { return m_texts.stallNote.value_or(QString()); }
    bool stallIsWarning() const { return m_texts.stallIsWarning; }
    QString accessibleLabel() const { return m_texts.accessibleLabel; }
    QString cancelTitle() const { return m_texts.cancelTitle; }
    const ScanProgressTexts& texts() const { return m_texts; }

signals:
    void changed();

private:
    void rebuild();

    QString m_title;
    bool m_cancelling = false;
    std::optional<ScanProgress> m_progress;
    ScanProgressTexts m_texts;
};

}  // namespace kelvaro::app
