// The state of the folder compare screen: the two folders, the running
// compare with its progress and cancel, and the last result or failure.
#pragma once

#include "comparefigures.h"
#include "compareresult.h"
#include "compareskippedlist.h"
#include "enginerunner.h"
#include "scanprogressmodel.h"
#include "scanprogresspoll.h"
#include "scanvalues.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

class CompareFoldersViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "idle", "scanning", "complete" or "error".
    Q_PROPERTY(QString status READ statusName NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged FINAL)
    // The message of the failure banner: the error's text, or a fallback.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY progressChanged FINAL)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged FINAL)
    Q_PROPERTY(bool isPolling READ isPolling NOTIFY pollTaskChanged FINAL)
    // Absolute paths; empty while no folder is chosen. A new folder puts
    // away the comparison shown, which was of the old one.
    Q_PROPERTY(QString folderA READ folderA WRITE setFolderA NOTIFY folderAChanged FINAL)
    Q_PROPERTY(QString folderB READ folderB WRITE setFolderB NOTIFY folderBChanged FINAL)
    Q_PROPERTY(bool includeHidden READ includeHidden WRITE setIncludeHidden NOTIFY includeHiddenChanged FINAL)
    Q_PROPERTY(bool followSymlinks READ followSymlinks WRITE setFollowSymlinks NOTIFY followSymlinksChanged FINAL)
    Q_PROPERTY(bool canCompare READ canCompare NOTIFY canCompareChanged FINAL)
    // The texts of the progress panel, fed from every poll and cancel.
    Q_PROPERTY(kelvaro::app::ScanProgressModel* progressView READ progressView CONSTANT FINAL)
    // The figures of the result held (all 0 without one).
    Q_PROPERTY(kelvaro::app::CompareFigures* figures READ figures CONSTANT FINAL)
    // The sheet of what the comparison could not read, while it is open;
    // null otherwise.
    Q_PROPERTY(kelvaro::app::CompareSkippedList* skippedList READ skippedList NOTIFY skippedListChanged FINAL)

public:
    explicit CompareFoldersViewModel(QObject* parent = nullptr);
    CompareFoldersViewModel(EngineSeam& engine, QObject* parent = nullptr);
    ~CompareFoldersViewModel() override;

    ScanStatus status() const { return m_status; }
    QString statusName() const;
    const std::optional<CompareResult>& result() const { return m_result; }
    bool hasResult() const { return m_result.has_value(); }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    QString errorText() const { return m_errorMessage ? *m_errorMessage : tr("No reason was reported."); }
    const std::optional<ScanProgress>& progress() const { return m_progress; }
    bool hasProgress() const { return m_progress.has_value(); }
    bool cancelling() const { return m_cancelling; }
    bool isPolling() const { return m_poll->isActive(); }
    QString folderA() const { return m_folderA; }
    QString folderB() const { return m_folderB; }
    bool includeHidden() const { return m_includeHidden; }
    bool followSymlinks() const { return m_followSymlinks; }
    KelvaroEngine& engine() { return m_engine; }
    ScanProgressModel* progressView() { return &m_progressView; }

    void setFolderA(const QString& path);
    void setFolderB(const QString& path);
    void setIncludeHidden(bool on);
    void setFollowSymlinks(bool on);

    bool canCompare() const;

    CompareFigures* figures() { return &m_figures; }
    const CompareFigures* figures() const { return &m_figures; }
    CompareSkippedList* skippedList() const { return m_skippedList; }
    // Opens the sheet of what was not read; nothing without any such entry.
    Q_INVOKABLE void openSkippedList();
    Q_INVOKABLE void closeSkippedList();

    // Runs one compare of the two folders. Returns at once: the result, the
    // failure or the return to idle after a cancel arrive later on this
    // thread. While a compare runs, a second call does nothing.
    Q_INVOKABLE void compare();
    // Asks the running compare to stop; only while scanning and not yet
    // cancelling.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void startPolling();
    Q_INVOKABLE void stopPolling();
    // Back to idle without result or message; folders and options stay.
    Q_INVOKABLE void reset();

    // One step of the progress poll: the engine's snapshot, published only
    // when it differs from the last.
    void pollProgress() { m_poll->read(); }

signals:
    void statusChanged();
    void resultChanged();
    void errorMessageChanged();
    void progressChanged();
    void cancellingChanged();
    void pollTaskChanged();
    void folderAChanged();
    void folderBChanged();
    void includeHiddenChanged();
    void followSymlinksChanged();
    void canCompareChanged();
    void skippedListChanged();

private:
    void setStatus(ScanStatus status);
    void setResult(std::optional<CompareResult> result);
    void setErrorMessage(std::optional<QString> message);
    void setProgress(std::optional<ScanProgress> progress);
    void setCancelling(bool on);
    void setFolder(QString& folder, const QString& path, void (CompareFoldersViewModel::*changed)());
    void finish(const CompareOutcome& outcome);

    EngineSeam& m_seam;
    ScanStatus m_status = ScanStatus::idle;
    std::optional<CompareResult> m_result;
    std::optional<QString> m_errorMessage;
    std::optional<ScanProgress> m_progress;
    bool m_cancelling = false;
    QString m_folderA;
    QString m_folderB;
    bool m_includeHidden = true;
    bool m_followSymlinks = false;
    // The folders of the compare running or shown.
    std::pair<QString, QString> m_compared;
    ScanProgressModel m_progressView;
    CompareFigures m_figures;
    CompareSkippedList* m_skippedList = nullptr;
    KelvaroEngine m_engine;
    ScanProgressPoll* m_poll = nullptr;
};

}  // namespace kelvaro::app
