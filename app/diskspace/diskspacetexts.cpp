#include "diskspacetexts.h"

#include "folderpaths.h"
#include "formatters.h"
#include "pathkey.h"
#include "skippedtexts.h"

namespace kelvaro::app::spacetext {

QString counted(std::uint64_t n, const QString& singular, const QString& plural) {
    return orvia::groupedCount(static_cast<quint64>(n)) + u' ' + (n == 1 ? singular : plural);
}

QString trashHeadline(qsizetype count) {
    if (count == 1) return QStringLiteral("Move this item to the Trash?");
    return QStringLiteral("Move ") + orvia::groupedCount(static_cast<qint64>(count)) +
           QStringLiteral(" items to the Trash?");
}

QString trashExplanation(std::uint64_t totalBytes, bool hardLinks) {
    QString text = orvia::byteCountText(totalBytes) +
                   QStringLiteral(
                       " in all. Each item is checked against the scan first: a file that changed since, "
                       "or a folder that is now a link, is skipped, and nothing protected is moved. "
                       "Nothing is deleted until the Trash is emptied.");
    if (hardLinks) text += QStringLiteral(" Hard-linked files keep their space in use while another link remains.");
    return text;
}

QString trashProgress(std::uint64_t done, std::uint64_t total) {
    return orvia::groupedCount(static_cast<quint64>(done)) + QStringLiteral(" of ") +
           orvia::groupedCount(static_cast<quint64>(total));
}

QString trashRowDetail(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::dir) return counted(node.files, QStringLiteral("file"), QStringLiteral("files"));
    return spaceTypeTitle(node.type);
}

ReportLines reportLines(const DeleteReport& r, const QString& home) {
    ReportLines out;
    out.headline = r.deleted == 0 ? QStringLiteral("Nothing was moved")
                                  : QStringLiteral("Moved ") +
                                        counted(r.deleted, QStringLiteral("item"), QStringLiteral("items")) +
                                        QStringLiteral(" to the Trash, freeing ") + orvia::byteCountText(r.freedBytes);
    if (r.cancelled) out.stopped = QStringLiteral("Stopped. Items moved before then remain in the Trash.");
    if (r.skippedChanged != 0)
        out.skipped = QStringLiteral("Skipped ") +
                      counted(r.skippedChanged, QStringLiteral("item"), QStringLiteral("items")) +
                      QStringLiteral(": changed since the scan. Rescan to see them as they are now.");
    for (const auto& [path, reason] : r.failed)
        out.failures << paths::homeForm(path, home) + QStringLiteral(": ") + reason;
    const std::uint64_t listed = static_cast<std::uint64_t>(r.failed.size());
    if (r.failedCount > listed) {
        const std::uint64_t n = r.failedCount - listed;
        out.moreFailures = counted(n, QStringLiteral("more failure"), QStringLiteral("more failures")) +
                           (n == 1 ? QStringLiteral(" is") : QStringLiteral(" are")) + QStringLiteral(" not listed.");
    }
    if (r.needsRescan)
        out.rescan = QStringLiteral("Too much changed to correct these results. Rescan to see the current state.");
    if (r.deleted != 0) out.freed = QStringLiteral("The space is freed when the Trash is emptied.");
    return out;
}

QString traySummary(qsizetype count, std::uint64_t bytes) {
    return counted(static_cast<std::uint64_t>(count), QStringLiteral("item"), QStringLiteral("items")) +
           QStringLiteral(" · ") + orvia::byteCountText(bytes) + QStringLiteral(" to free");
}

QString historyBadge(qsizetype entries) {
    return QString::number(entries) + (entries == 1 ? QStringLiteral(" scan") : QStringLiteral(" scans"));
}

QString signedBytes(std::int64_t delta) {
    // The magnitude as unsigned, so INT64_MIN has one.
    const QString size = orvia::byteCountText(delta < 0 ? 0 - std::uint64_t(delta) : std::uint64_t(delta));
    return (delta < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + size;
}

QString itemSymbol(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::dir) return QStringLiteral("folder.fill");
    switch (node.type) {
    case SpaceType::media: return QStringLiteral("photo.on.rectangle");
    case SpaceType::documents: return QStringLiteral("doc.text");
    case SpaceType::code: return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case SpaceType::archives: return QStringLiteral("archivebox");
    case SpaceType::applications: return QStringLiteral("app.badge");
    case SpaceType::system: return QStringLiteral("gearshape");
    case SpaceType::other: return QStringLiteral("questionmark.square.dashed");
    }
    return QStringLiteral("questionmark.square.dashed");
}

}  // namespace kelvaro::app::spacetext

namespace kelvaro::app {

QString DiskSpaceTexts::skipExplanation(const QString& reason) {
    const std::optional<SpaceSkipReason> r = spaceSkipReasonFromRaw(reason);
    return r ? skippedtext::explanation(*r) : QString();
}

}  // namespace kelvaro::app
