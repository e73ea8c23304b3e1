/*
 * Turns a scan's progress into the texts its progress view shows: a headline, counters, a cancel
 * title, the current path and a stall note. scanProgressTexts builds them all from the title, the
 * optional progress and the cancelling flag. ScanProgressModel keeps those three inputs, rebuilds
 * the texts whenever one of them changes and emits changed after each rebuild.
 */
#include "scanprogressmodel.h"

#include "formatters.h"
#include "pathkey.h"

#include <cmath>

namespace kelvaro::app {
namespace {

const QString kEllipsis = QStringLiteral("…");

QString progressPath(const ScanProgress& p) {
    // Dereferences currentPath unchecked, so it is called only after the path is known to be set;
    // a tail path gets a leading ellipsis.
    return p.pathIsTail ? kEllipsis + shownPath(*p.currentPath) : shownPath(*p.currentPath);
}

QString grouped(std::uint64_t n) { return orvia::groupedCount(quint64(n)); }

}  // namespace

QString scanPhaseHeadline(ScanProgress::Phase phase) {
    switch (phase) {
    case ScanProgress::Phase::idle: return QStringLiteral("Starting…");
    case ScanProgress::Phase::scanning: return QStringLiteral("Finding files");
    case ScanProgress::Phase::sizeGrouping: return QStringLiteral("Grouping by size");
    case ScanProgress::Phase::quickHashing: return QStringLiteral("Comparing file beginnings");
    case ScanProgress::Phase::fullHashing: return QStringLiteral("Comparing full contents");
    case ScanProgress::Phase::analyzing: return QStringLiteral("Analysing folders");
    case ScanProgress::Phase::writing: return QStringLiteral("Saving results");
    case ScanProgress::Phase::done: return QStringLiteral("Done");
    }
    return QString();
}

ScanProgressTexts scanProgressTexts(const QString& title, const std::optional<ScanProgress>& progress,
                                    bool cancelling) {
    ScanProgressTexts t;
    // Cancelling outranks the phase, and the phase outranks the title, which shows only before any
    // progress arrives.
    t.headline = cancelling ? QStringLiteral("Stopping…") : progress ? scanPhaseHeadline(progress->phase) : title;
    t.cancelTitle = cancelling ? QStringLiteral("Stopping…") : QStringLiteral("Cancel");
    // Without progress the counter reads "0".
    t.counterValue = grouped(progress ? progress->filesFound : 0);
    if (progress) {
        const ScanProgress& p = *progress;
        QStringList clauses;
        if (p.filesFound != 0) clauses << grouped(p.filesFound) + QStringLiteral(" files found");
        t.fraction = p.fraction();
        // The byte and compared-file clauses appear only when the progress yields a fraction; the
        // byte clause also needs a known byte total.
        if (t.fraction) {
            if (p.bytesTotal != 0)
                clauses << orvia::byteCountText(p.bytesDone) + QStringLiteral(" of ") +
                               orvia::byteCountText(p.bytesTotal) + QStringLiteral(" read");
            clauses << grouped(p.done) + QStringLiteral(" of ") + grouped(p.total) + QStringLiteral(" files compared");
        }
        if (p.unreadable != 0) clauses << grouped(p.unreadable) + QStringLiteral(" could not be read");
        t.counters = clauses.join(QStringLiteral(" · "));
        // Set from the phase alone, whether or not a stall note is written.
        t.stallIsWarning = p.phase == ScanProgress::Phase::scanning;
        if (!cancelling && p.currentPath) {
            t.path = progressPath(p);
            // A stall note starts at 5 seconds; llround rounds half away from zero, so 7499 ms
            // shows 7 s and 7500 ms shows 8 s.
            if (p.stalledMs >= 5000) {
                const auto seconds = static_cast<qint64>(std::llround(double(p.stalledMs) / 1000.0));
                const QString n = QString::number(seconds);
                t.stallNote = p.phase == ScanProgress::Phase::scanning
                                  ? QStringLiteral("Waiting ") + n + QStringLiteral(" s to open ") + *t.path +
                                        QStringLiteral(
                                            ". If the system asks for permission to read it, answer the "
                                            "dialog, or click Cancel to stop the scan.")
                                  : QStringLiteral("Still reading ") + *t.path + QStringLiteral(" (") + n +
                                        QStringLiteral(" s)");
            }
        }
    }
    // Joins the headline and counters for assistive technology.
    t.accessibleLabel = t.headline + QStringLiteral(". ") + t.counters;
    return t;
}

// Builds the texts at once, so they are valid before any setter runs.
ScanProgressModel::ScanProgressModel(QObject* parent) : QObject(parent) { rebuild(); }

void ScanProgressModel::setTitle(const QString& title) {
    if (title == m_title) return;
    m_title = title;
    rebuild();
}

void ScanProgressModel::setCancelling(bool cancelling) {
    if (cancelling == m_cancelling) return;
    m_cancelling = cancelling;
    rebuild();
}

void ScanProgressModel::setProgress(const std::optional<ScanProgress>& progress) {
    // Unchanged input skips the rebuild and the changed signal.
    if (progress == m_progress) return;
    m_progress = progress;
    rebuild();
}

void ScanProgressModel::rebuild() {
    m_texts = scanProgressTexts(m_title, m_progress, m_cancelling);
    emit changed();
}

}  // namespace kelvaro::app
