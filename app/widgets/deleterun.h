// One delete on the open results, from its start to the report it leaves:
// the progress read while it runs, Stop, the report a page shows until it is
// dismissed, and the one rule that keeps deletes on one results handle one
// at a time. Each page hands in its own words.
#pragma once

#include "resultanswers.h"

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

class DeleteState;

// What a page hands the delete run it owns: its own words, and how the run
// reads the engine's progress record.
struct DeletePage {
    // The progress line in the run's mode: "Moving to the Trash… 3 of 10".
    std::function<QString(bool permanent, std::uint64_t done, std::uint64_t total)> progressText;
    // The report's sentences in the mode of the run that left it; none for a
    // page that words its report itself.
    std::function<QString(const DeleteReport& report, bool permanent)> reportText;
    // Put before the results' text when the delete could not run.
    QString failurePrefix;
    // How often the record is read while the run is under way.
    int pollMs = 300;
    // The readings frame the run: the first is 0 of the items asked for,
    // and none is left once it ends. Without it they are the engine's
    // only, the last kept until the next run starts.
    bool startsAtZero = true;
};

// What a page shows of a delete under way.
struct DeleteProgressFace {
    Q_GADGET
    QML_VALUE_TYPE(deleteProgressFace)
    Q_PROPERTY(bool running MEMBER running)
    Q_PROPERTY(double done MEMBER done)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double fraction MEMBER fraction)
    Q_PROPERTY(QString text MEMBER text)
public:
    bool running = false;
    double done = 0;
    double total = 0;
    // done / total, 0 before the first item and within 0…1.
    double fraction = 0;
    // The page's progress line.
    QString text;
    bool operator==(const DeleteProgressFace&) const = default;
};

// What a page shows of the last delete's report, the same on every page.
struct DeleteReportFace {
    Q_GADGET
    QML_VALUE_TYPE(deleteReportFace)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(bool permanent MEMBER permanent)
    Q_PROPERTY(double deleted MEMBER deleted)
    Q_PROPERTY(double freedBytes MEMBER freedBytes)
    Q_PROPERTY(double skippedChanged MEMBER skippedChanged)
    Q_PROPERTY(double failedCount MEMBER failedCount)
    Q_PROPERTY(bool cancelled MEMBER cancelled)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString firstFailure MEMBER firstFailure)
public:
    // There is a report to show.
    bool shown = false;
    // Something was deleted and nothing failed: shown with a tick. A run
    // that deleted nothing, or where an item failed, is shown as a warning.
    bool success = false;
    bool permanent = false;
    double deleted = 0;
    double freedBytes = 0;
    double skippedChanged = 0;
    double failedCount = 0;
    bool cancelled = false;
    // The report's sentences in the page's words.
    QString text;
    // "path: reason" of the first failure, empty without one.
    QString firstFailure;
    bool operator==(const DeleteReportFace&) const = default;
};

class DeleteRun : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page owns its delete run.")
    // This run is under way.
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged FINAL)
    // This run or the one it shares the results with is under way: nothing
    // else may be deleted meanwhile.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged FINAL)
    Q_PROPERTY(kelvaro::app::DeleteProgressFace progress READ progressFace NOTIFY progressChanged FINAL)
    Q_PROPERTY(kelvaro::app::DeleteReportFace report READ reportFace NOTIFY reportChanged FINAL)

public:
    // Asks the results for the delete; called only when the run may start.
    using Begin = std::function<QFuture<DeleteReport>()>;
    // What follows a report: the page lets go of what the delete took and
    // reads the results again. The run ends when the returned future does.
    using Follow = std::function<QFuture<void>(const DeleteReport&)>;
    // What a page asks the run to delete: how many items, the delete itself
    // and what follows its report.
    struct Job {
        std::uint64_t total = 0;
        Begin begin;
        Follow follow;
    };
    // Works out the job once the run may start: none when there is nothing
    // to delete or the page refuses (it says why itself).
    using Prepare = std::function<std::optional<Job>()>;

    // Progress and Stop go through `state`, the open results' own record.
    DeleteRun(DeletePage page, std::shared_ptr<DeleteState> state, QObject* parent = nullptr);

    // `other` deletes on the same results handle and reads the same progress
    // record: only one of the two runs at a time.
    void shareResultsWith(const DeleteRun* other);

    // Runs the job `prepare` works out, unless this run or the one it shares
    // the results with is under way, the one place that keeps deletes one at
    // a time: `prepare` is not even asked then. The returned future ends
    // when the run has ended, after what the job's `follow` started.
    QFuture<void> start(bool permanently, const Prepare& prepare);
    // The same for a job known beforehand: `begin` deletes `total` items.
    QFuture<void> start(std::uint64_t total, bool permanently, const Begin& begin, const Follow& follow);
    // The running delete stops before its next item.
    Q_INVOKABLE void stop();

    bool isRunning() const { return m_running; }
    bool isBusy() const;
    // Polled while it runs, framed as the page asked.
    const std::optional<DeleteProgress>& progress() const { return m_progress; }
    // The mode of the run under way, or of the last one.
    bool isPermanent() const { return m_permanent; }
    const std::optional<DeleteReport>& report() const { return m_report; }
    bool reportPermanent() const { return m_reportPermanent; }
    // Shows `report` (none clears it), as from a run in that mode.
    void setReport(const std::optional<DeleteReport>& report, bool permanent);
    // The report was closed.
    Q_INVOKABLE void dismissReport() { setReport(std::nullopt, m_reportPermanent); }

    DeleteProgressFace progressFace() const;
    DeleteReportFace reportFace() const;

signals:
    void runningChanged();
    void busyChanged();
    void progressChanged();
    void reportChanged();
    // The delete could not run; the text says why.
    void failed(const QString& message);

private:
    void setProgress(const std::optional<DeleteProgress>& progress);
    void setRunning(bool running);
    void poll();
    void finish();

    const DeletePage m_page;
    std::shared_ptr<DeleteState> m_state;
    const DeleteRun* m_other = nullptr;
    bool m_running = false;
    std::optional<DeleteProgress> m_progress;
    bool m_permanent = false;
    std::optional<DeleteReport> m_report;
    bool m_reportPermanent = false;
    QTimer m_pollTimer;
};

}  // namespace kelvaro::app
