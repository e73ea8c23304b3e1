#include "filestatus.h"

#include "appcolors.h"

namespace kelvaro::app {

QString fileStatusRaw(FileStatus status) {
    switch (status) {
    case FileStatus::identical: return QStringLiteral("identical");
    case FileStatus::modified: return QStringLiteral("modified");
    case FileStatus::onlyA: return QStringLiteral("only_a");
    case FileStatus::onlyB: return QStringLiteral("only_b");
    }
    return QString();
}

std::optional<FileStatus> fileStatusFromRaw(const QString& raw) {
    for (const FileStatus s : kAllFileStatuses)
        if (fileStatusRaw(s) == raw) return s;
    return std::nullopt;
}

QColor fileStatusColor(FileStatus status, const QColor& accent) {
    switch (status) {
    case FileStatus::identical: return accent;
    case FileStatus::modified: return AppColorValues::statusAmber();
    case FileStatus::onlyA: return AppColorValues::statusRed();
    case FileStatus::onlyB: return AppColorValues::statusSky();
    }
    return accent;
}

}  // namespace kelvaro::app
