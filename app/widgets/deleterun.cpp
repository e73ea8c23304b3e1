/*
 * Drives one delete at a time. `start` refuses while this run or its peer is busy, then seeds
 * progress, polls the shared `DeleteState` on a timer, and waits on the job's `begin`. On success
 * it sets the report, waits on `follow`, then sets the report again before `finish` stops polling.
 * `busy` tracks both runs through `runningChanged` connections, and the two face methods turn the
 * stored state into QML values.
 */
#include "deleterun.h"

#include "awaiting.h"
#include "pathdisplay.h"
#include "resultssession.h"

#include <algorithm>

namespace kelvaro::app {

DeleteRun::DeleteRun(DeletePage page, std::shared_ptr<DeleteState> state, QObject* parent)
    : QObject(parent), m_page(std::move(page)), m_state(std::move(state)) {
    m_pollTimer.setInterval(m_page.pollMs);
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pollTimer, &QTimer::timeout, this, &DeleteRun::poll);
    // A change in this run's own running state is also a change in busy.
    connect(this, &DeleteRun::runningChanged, this, &DeleteRun::busyChanged);
}

void DeleteRun::shareResultsWith(const DeleteRun* other) {
    // Drops the old peer's connection so its running changes stop touching this run's busy. Busy
    // is emitted because the new peer may differ.
    if (m_other) disconnect(m_other, &DeleteRun::runningChanged, this, &DeleteRun::busyChanged);
    m_other = other;
    if (m_other) connect(m_other, &DeleteRun::runningChanged, this, &DeleteRun::busyChanged);
    emit busyChanged();
}

bool DeleteRun::isBusy() const { return isRunning() || (m_other && m_other->isRunning()); }

void DeleteRun::setProgress(const std::optional<DeleteProgress>& progress) {
    // Equal readings emit nothing, so a poll with an unchanged reading stays quiet.
    if (progress == m_progress) return;
    m_progress = progress;
    emit progressChanged();
}

void DeleteRun::setRunning(bool running) {
    if (running == m_running) return;
    m_running = running;
    emit runningChanged();
}

void DeleteRun::poll() {
    // The record reads all zero before the engine starts and after it ends:
    // the last reading stays until the report comes.
    const DeleteProgress read = m_state->progress();
    if (read.running) setProgress(read);
}

void DeleteRun::finish() {
    m_pollTimer.stop();
    // Only the framed mode clears progress at the end; otherwise the last reading is kept.
    if (m_page.startsAtZero) setProgress(std::nullopt);
    setRunning(false);
}

void DeleteRun::stop() {
    // Only cancels when this run is the one under way, not its peer.
    if (isRunning()) m_state->cancel();
}

void DeleteRun::setReport(const std::optional<DeleteReport>& report, bool permanent) {
    // Clearing an absent report is silent; any other call emits, even for the same report.
    if (!report && !m_report) return;
    m_report = report;
    m_reportPermanent = permanent;
    emit reportChanged();
}

QFuture<void> DeleteRun::start(std::uint64_t total, bool permanently, const Begin& begin, const Follow& follow) {
    // Capturing by reference holds because `prepare` is called inside `start`, before this
    // returns.
    return start(permanently, [&] { return std::optional<Job>(Job{total, begin, follow}); });
}

QFuture<void> DeleteRun::start(bool permanently, const Prepare& prepare) {
    // Two deletes would share one results handle and its progress record.
    if (isBusy()) return Completion::done();
    const std::optional<Job> job = prepare();
    // A refused or zero-item job ends at once, without touching progress or running.
    if (!job || job->total == 0) return Completion::done();
    Completion done;
    m_permanent = permanently;
    // For example, a total of 10 seeds `{running, 0, 10}` in the framed mode.
    setProgress(m_page.startsAtZero ? std::optional<DeleteProgress>(DeleteProgress{true, 0, job->total})
                                    : std::nullopt);
    setRunning(true);
    m_pollTimer.start();
    // Reads once right away rather than waiting a full interval for the first reading.
    poll();

    // On failure no report is set; the page only gets the `failed` message.
    whenDone(job->begin(), this, [this, permanently, follow = job->follow, done](Outcome<DeleteReport> answer) {
        if (!answer.ok()) {
            emit failed(m_page.failurePrefix + answer.error);
            finish();
            done.finish();
            return;
        }
        const DeleteReport report = *answer.value;
        setReport(report, permanently);
        // The follow's outcome is ignored: the run ends whether it succeeded or not.
        whenDone(follow(report), this, [this, report, permanently, done](Outcome<void>) {
            // Reading the results again after a rescan cleared the report
            // of the delete it follows.
            setReport(report, permanently);
            finish();
            done.finish();
        });
    });
    return done.future();
}

DeleteProgressFace DeleteRun::progressFace() const {
    // Gives an empty face before the first running reading in the unframed mode.
    if (!m_running || !m_progress) return {};
    const DeleteProgress& p = *m_progress;
    // Clamped so a done count past the total reads 1: 12 of 10 gives 1.0, and a total of 0 gives
    // 0.
    const double fraction = p.total == 0 ? 0 : std::min(1.0, double(p.done) / double(p.total));
    return {true, double(p.done), double(p.total), fraction,
            m_page.progressText ? m_page.progressText(m_permanent, p.done, p.total) : QString()};
}

DeleteReportFace DeleteRun::reportFace() const {
    if (!m_report) return {};
    const DeleteReport& r = *m_report;
    DeleteReportFace face;
    face.shown = true;
    // For example, 3 deleted and 0 failed is a success; 0 deleted is not, even with no failures.
    face.success = r.deleted > 0 && r.failedCount == 0;
    face.permanent = m_reportPermanent;
    face.deleted = double(r.deleted);
    face.freedBytes = double(r.freedBytes);
    face.skippedChanged = double(r.skippedChanged);
    face.failedCount = double(r.failedCount);
    face.cancelled = r.cancelled;
    if (m_page.reportText) face.text = m_page.reportText(r, m_reportPermanent);
    if (!r.failed.isEmpty())
        face.firstFailure = shownPath(r.failed.first().first) + QStringLiteral(": ") + r.failed.first().second;
    return face;
}

}  // namespace kelvaro::app
