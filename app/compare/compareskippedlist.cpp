#include "compareskippedlist.h"

#include "folderpaths.h"
#include "formatters.h"
#include "homefolder.h"
#include "pathkey.h"

namespace kelvaro::app {
namespace {

// `relative` below `folder`; the folder itself for an empty one.
QString joined(const QString& folder, const QString& relative) {
    const QString base = paths::trimmed(folder);
    if (relative.isEmpty()) return base;
    return base.endsWith(u'/') ? base + relative : base + u'/' + relative;
}

}  // namespace

CompareSkippedList::CompareSkippedList(const CompareResult& result, QObject* parent) : QAbstractListModel(parent) {
    for (const ScanSkip& s : result.unreadInA) m_rows.append(Row{true, s, joined(result.folderA, s.path)});
    for (const ScanSkip& s : result.unreadInB) m_rows.append(Row{false, s, joined(result.folderB, s.path)});
}

int CompareSkippedList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CompareSkippedList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case PathRole: return row.path;
    case Qt::DisplayRole:
    case ShownNameRole: return paths::shownName(row.path);
    case FolderRole: return paths::homeForm(paths::parentFolder(row.path), userHomeFolder());
    case DirRole: return row.skip.dir;
    case ReasonRole: return scanSkipReasonRaw(row.skip.reason);
    case ReasonTitleRole: return scanSkipReasonTitle(row.skip.reason);
    case ExplanationRole: return explanation(row.skip.reason);
    case UnreadRole: return true;
    case SideRole: return row.sideA ? QStringLiteral("Folder A") : QStringLiteral("Folder B");
    default: return {};
    }
}

QHash<int, QByteArray> CompareSkippedList::roleNames() const {
    return {{PathRole, "path"},
            {ShownNameRole, "shownName"},
            {FolderRole, "folder"},
            {DirRole, "dir"},
            {ReasonRole, "reason"},
            {ReasonTitleRole, "reasonTitle"},
            {ExplanationRole, "explanation"},
            {UnreadRole, "unread"},
            {SideRole, "side"}};
}

QString CompareSkippedList::summaryText(qsizetype count, const QLocale& locale) {
    return orvia::groupedCount(qint64(count), locale) +
           (count == 1 ? QStringLiteral(" item could not be read. It is not in the comparison.")
                       : QStringLiteral(" items could not be read. They are not in the comparison."));
}

QString CompareSkippedList::unreadLine(qsizetype count, const QLocale& locale) {
    if (count <= 0) return QString();
    return orvia::groupedCount(qint64(count), locale) +
           (count == 1 ? QStringLiteral(" folder or file could not be read and is not compared.")
                       : QStringLiteral(" folders or files could not be read and are not compared."));
}

QString CompareSkippedList::explanation(ScanSkipReason reason) {
    return scanSkipReasonCause(reason) + QStringLiteral(" They are not in the comparison.");
}

}  // namespace kelvaro::app
