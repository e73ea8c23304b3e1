/*
 * Drives one delete from its start to the report it leaves. start() sets a first reading of 0 of
 * the total and polls the shared progress record on a timer. When the engine answers, the run
 * either emits failed or keeps the report and waits for the follow-up; finish() then stops polling
 * and clears the progress. A run counts as running while it holds a progress, so a progress change
 * that flips that emits runningChanged. Busy adds a partner run's running, so the two never delete
 * at once.
 */
#include "deleterun.h"

#include "awaiting.h"
#include "duplicatetexts.h"
#include "pathdisplay.h"
#include "resultssession.h"

#include <algorithm>

namespace kelvaro::app {

namespace {

duptexts::DeleteItems wordsFor(DeleteRun::Items items) {
    return items == DeleteRun::Items::folders ? duptexts::DeleteItems::folders : duptexts::DeleteItems::files;
}

}  // namespace

DeleteRun::DeleteRun(Items items, std::shared_ptr<DeleteState> state, QObject* parent)
    : QObject(parent), m_items(items), m_state(std::move(state)) {
    m_pollTimer.setInterval(kPollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &DeleteRun::poll);
    // Busy is derived from running, so each change of this run's running is also a change of busy.
    connect(this, &DeleteRun::runningChanged, this, &DeleteRun::busyChanged);
}

void DeleteRun::shareResultsWith(const DeleteRun* other) {
    // Drops the old partner's link before taking the new one, so busy follows only the current
    // partner; a null partner leaves busy to this run alone.
    if (m_other) disconnect(m_other, &DeleteRun::runningChanged, this, &DeleteRun::busyChanged);
    m_other = other;
    if (m_other) connect(m_other, &DeleteRun::runningChanged, this, &DeleteRun::busyChanged);
    emit busyChanged();
}

bool DeleteRun::isBusy() const { return isRunning() || (m_other && m_other->isRunning()); }

void DeleteRun::setProgress(const std::optional<DeleteProgress>& progress) {
    if (progress == m_progress) return;
    const bool wasRunning = isRunning();
    m_progress = progress;
    emit progressChanged();
    if (wasRunning != isRunning()) emit runningChanged();
}

void DeleteRun::poll() {
    // The record reads all zero before the engine starts and after it ends:
    // the last reading stays until the report comes.
    const DeleteProgress read = m_state->progress();
    // A reading with running false is skipped, so the shown progress is not wiped to zero before
    // the report lands.
    if (read.running) setProgress(read);
}

void DeleteRun::finish() {
    m_pollTimer.stop();
    setProgress(std::nullopt);
}

void DeleteRun::stop() {
    if (isRunning()) m_state->cancel();
}

void DeleteRun::setReport(const std::optional<DeleteReport>& report, bool permanent) {
    // Clearing an absent report emits nothing; every other call emits reportChanged, even when the
    // report is the same.
    if (!report && !m_report) return;
    m_report = report;
    m_reportPermanent = permanent;
    emit reportChanged();
}

QFuture<void> DeleteRun::start(std::uint64_t total, bool permanently, const Begin& begin, const Follow& follow) {
    // Nothing runs with zero items or while either run is busy, but the caller still gets a future
    // it can wait on.
    if (isBusy() || total == 0) return Completion::done();
    Completion done;
    m_permanent = permanently;
    setProgress(DeleteProgress{true, 0, total});
    m_pollTimer.start();
    // Polled once straight away, so an engine reading can replace the 0 of total without waiting a
    // whole timer interval.
    poll();

    whenDone(begin(), this, [this, permanently, follow, done](Outcome<DeleteReport> answer) {
        if (!answer.ok()) {
            emit failed((m_items == Items::folders ? QStringLiteral("Could not delete the folders: ")
                                                   : QStringLiteral("Could not delete the files: ")) +
                        answer.error);
            finish();
            done.finish();
            return;
        }
        const DeleteReport report = *answer.value;
        setReport(report, permanently);
        // The run stays running until the follow-up's future ends, whatever that outcome holds.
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
    if (!m_progress) return {};
    const DeleteProgress& p = *m_progress;
    // For example, 3 of 10 gives 0.3; a total of 0 gives 0, and a reading past the total is held
    // at 1.
    const double fraction = p.total == 0 ? 0 : std::min(1.0, double(p.done) / double(p.total));
    return {true, double(p.done), double(p.total), fraction,
            duptexts::deleteProgress(m_permanent, p.done, p.total, QLocale(), wordsFor(m_items))};
}

DeleteReportFace DeleteRun::reportFace() const {
    if (!m_report) return {};
    const DeleteReport& r = *m_report;
    DeleteReportFace face;
    face.shown = true;
    face.success = r.deleted > 0 && r.failedCount == 0;
    face.permanent = m_reportPermanent;
    face.deleted = double(r.deleted);
    face.freedBytes = double(r.freedBytes);
    face.skippedChanged = double(r.skippedChanged);
    face.failedCount = double(r.failedCount);
    face.cancelled = r.cancelled;
    face.text = duptexts::reportSentences(r, m_reportPermanent, QLocale(), wordsFor(m_items));
    if (!r.failed.isEmpty())
        face.firstFailure = shownPath(r.failed.first().first) + QStringLiteral(": ") + r.failed.first().second;
    return face;
}

}  // namespace kelvaro::app
