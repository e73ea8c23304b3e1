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
        if (in.duplicates) {
            parts << count(in.duplicates->filesScanned) + QStringLiteral(" files scanned")
                  << orvia::byteCountText(in.duplicates->spaceSavings) + QStringLiteral(" to reclaim");
        }
        break;
    case AppTab::compare:
        if (in.totalFilesScanned > 0) parts << count(in.totalFilesScanned) + QStringLiteral(" files compared");
        break;
    case AppTab::diskSpace:
        if (in.diskSpace) {
            parts << count(in.diskSpace->files) + QStringLiteral(" files")
                  << orvia::byteCountText(in.diskSpace->bytes) + QStringLiteral(" scanned")
                  << orvia::byteCountText(in.diskSpace->volume.available) + QStringLiteral(" free");
        }
        break;
    case AppTab::results: break;
    }
    if (in.trayItems > 0) parts << count(in.trayItems) + QStringLiteral(" marked for cleanup");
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
    return QStringLiteral("Ready");
}

QString scanStateText(ScanStatus status, const QString& running) {
    switch (status) {
    case ScanStatus::idle: return QStringLiteral("Ready");
    case ScanStatus::scanning: return running;
    case ScanStatus::complete: return QStringLiteral("Scan complete");
    case ScanStatus::error: return QStringLiteral("Scan failed");
    }
    return QStringLiteral("Ready");
}

StatusState statusState(AppTab tab, ScanStatus compare, const QString& compareText, ScanStatus duplicates,
                        ScanStatus diskSpace) {
    const QString findingText = QStringLiteral("Scanning for duplicates…");
    const QString measuringText = QStringLiteral("Scanning disk space…");
    StatusState own;
    switch (tab) {
    case AppTab::compare: own = {compareText, compare}; break;
    case AppTab::duplicates: own = {scanStateText(duplicates, findingText), duplicates}; break;
    case AppTab::diskSpace: own = {scanStateText(diskSpace, measuringText), diskSpace}; break;
    case AppTab::results: own = {QStringLiteral("Ready"), ScanStatus::idle}; break;
    }
    if (own.tone == ScanStatus::scanning) return own;
    if (compare == ScanStatus::scanning) return {compareText, compare};
    const bool findingDuplicates = duplicates == ScanStatus::scanning;
    const bool measuringSpace = diskSpace == ScanStatus::scanning;
    if (findingDuplicates && measuringSpace)
        return {QStringLiteral("Scanning for duplicates and disk space…"), ScanStatus::scanning};
    if (findingDuplicates) return {findingText, ScanStatus::scanning};
    if (measuringSpace) return {measuringText, ScanStatus::scanning};
    return own;
}

QString versionLabel(const QString& applicationVersion) {
    return QStringLiteral("v") + (applicationVersion.isEmpty() ? QStringLiteral("1.0") : applicationVersion);
}

}  // namespace kelvaro::app
