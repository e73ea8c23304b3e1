// One delete of files or folders on the open results, from its start to the
// report it leaves: the progress read while it runs, Stop, and the report a
// page shows until it is dismissed.
#pragma once

#include "resultanswers.h"

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

class DeleteState;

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
    // "Moving to the Trash… 3 of 10".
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
    // The report's sentences, worded for the items and the mode.
    QString text;
    // "path: reason" of the first failure, empty without one.
    QString firstFailure;
    bool operator==(const DeleteReportFace&) const = default;
};

class DeleteRun : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A results page owns its delete run.")
    // This run is under way.
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged FINAL)
    // This run or the one it shares the results with is under way: nothing
    // else may be deleted meanwhile.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged FINAL)
    Q_PROPERTY(kelvaro::app::DeleteProgressFace progress READ progressFace NOTIFY progressChanged FINAL)
    Q_PROPERTY(kelvaro::app::DeleteReportFace report READ reportFace NOTIFY reportChanged FINAL)

public:
    enum class Items { files, folders };
    static constexpr int kPollMs = 300;

    // Asks the results for the delete; called only when the run may start.
    using Begin = std::function<QFuture<DeleteReport>()>;
    // What follows a report: the page lets go of what the delete took and
    // reads the results again. The run ends when the returned future does.
    using Follow = std::function<QFuture<void>(const DeleteReport&)>;

    // Progress and Stop go through `state`, the open results' own record.
    DeleteRun(Items items, std::shared_ptr<DeleteState> state, QObject* parent = nullptr);

    // `other` deletes on the same results handle and reads the same progress
    // record: only one of the two runs at a time.
    void shareResultsWith(const DeleteRun* other);

    // Runs the delete `begin` asks for, of `total` items, unless this run or
    // the one it shares the results with is under way. The returned future
    // ends when the run has ended, after what `follow` started.
    QFuture<void> start(std::uint64_t total, bool permanently, const Begin& begin, const Follow& follow);
    // The running delete stops before its next item.
    Q_INVOKABLE void stop();

    bool isRunning() const { return m_progress.has_value(); }
    bool isBusy() const;
    // Polled while it runs; the first reading is 0 of the items asked for.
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
    void poll();
    void finish();

    const Items m_items;
    std::shared_ptr<DeleteState> m_state;
    const DeleteRun* m_other = nullptr;
    std::optional<DeleteProgress> m_progress;
    bool m_permanent = false;
    std::optional<DeleteReport> m_report;
    bool m_reportPermanent = false;
    QTimer m_pollTimer;
};

}  // namespace kelvaro::app
