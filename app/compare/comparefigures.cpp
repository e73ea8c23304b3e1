#include "comparefigures.h"

#include "compareskippedlist.h"
#include "filestatus.h"

namespace kelvaro::app {

// A result has no equality: every new one is announced.
void CompareFigures::show(const std::optional<CompareResult>& result) {
    m_counts = result ? result->summary : CompareSummary{};
    m_skipped = result ? result->unreadInA.size() + result->unreadInB.size() : 0;
    emit changed();
}

QString CompareFigures::verdictLabel() const { return differs() ? tr("Differs") : tr("Identical"); }

QString CompareFigures::verdictValue() const {
    const qint64 d = differenceCount();
    return d > 0 ? QString::number(d) : tr("OK");
}

QString CompareFigures::skippedLine() const { return CompareSkippedList::unreadLine(m_skipped); }

QList<CompareChip> CompareFigures::chipList() const {
    const std::pair<FileStatus, QString> order[] = {{FileStatus::identical, tr("Identical")},
                                                    {FileStatus::onlyA, tr("Only in A")},
                                                    {FileStatus::onlyB, tr("Only in B")},
                                                    {FileStatus::modified, tr("Modified")}};
    QList<CompareChip> out;
    for (const auto& [status, title] : order) {
        const QString raw = fileStatusRaw(status);
        const qint64 count = countOf(raw);
        out.append({raw, title, count, QString::number(count), share(raw), tr("%1 share").arg(title)});
    }
    return out;
}

QVariantList CompareFigures::chips() const {
    QVariantList out;
    for (const CompareChip& chip : chipList()) out.append(QVariant::fromValue(chip));
    return out;
}

qint64 CompareFigures::countOf(const QString& status) const {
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

double CompareFigures::share(const QString& status) const {
    const qint64 total = totalCount();
    if (total <= 0) return 0.0;
    return double(countOf(status)) / double(total);
}

}  // namespace kelvaro::app
