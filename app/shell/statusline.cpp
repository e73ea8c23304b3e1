/*
 * Builds the status line's texts from plain inputs without touching any model, so the window model
 * only gathers values and calls these functions.
 */
#include "statusline.h"

#include "formatters.h"

namespace kelvaro::app {

namespace {
QString count(std::uint64_t v) { return orvia::groupedCount(quint64(v)); }
}  // namespace

QStringList statusSummaryParts(const StatusInputs& in) {
    QStringList parts;
    switch (in.tab) {
    case AppTab::duplicates:
        // An overview with zero files still shows both figures; with no overview, nothing is
        // shown.
        if (in.duplicates) {
            parts << count(in.duplicates->filesScanned) + QStringLiteral(" files scanned")
                  << orvia::byteCountText(in.duplicates->spaceSavings) + QStringLiteral(" to reclaim");
        }
        break;
    case AppTab::compare:
        // A zero count hides the compare figure.
        if (in.totalFilesScanned > 0) parts << count(in.totalFilesScanned) + QStringLiteral(" files compared");
        break;
    case AppTab::diskSpace:
        if (in.diskSpace) {
            parts << count(in.diskSpace->files) + QStringLiteral(" files")
                  << orvia::byteCountText(in.diskSpace->bytes) + QStringLiteral(" scanned")
                  << orvia::byteCountText(in.diskSpace->volume.available) + QStringLiteral(" free");
        }
        break;
    // The results tab shows only the tray count and the version.
    case AppTab::results: break;
    }
    if (in.trayItems > 0) parts << count(in.trayItems) + QStringLiteral(" marked for cleanup");
    // The version always ends the line, as in "… · kelvaro v1.0".
    parts << QStringLiteral("kelvaro ") + in.version;
    return parts;
}

QString statusSummary(const StatusInputs& in) { return statusSummaryParts(in).join(QStringLiteral(" · ")); }

QString compareStateText(ScanStatus status) {
    switch (status) {
    case ScanStatus::idle: return QStringLiteral("Ready");
    case ScanStatus::scanning: return QStringLiteral("Comparing…");
    case ScanStatus::complete: return QStringLiteral("Comparison complete");
    case ScanStatus::error: return QStringLiteral("Comparison failed");
    }
    // Reached only for a value outside the four statuses.
    return QStringLiteral("Ready");
}

QString versionLabel(const QString& applicationVersion) {
    // "2.3" gives "v2.3"; an empty version gives "v1.0".
    return QStringLiteral("v") + (applicationVersion.isEmpty() ? QStringLiteral("1.0") : applicationVersion);
}

}  // namespace kelvaro::app
