#include "filestatus.h"

namespace kelvaro::app {

QString fileStatusRaw(FileStatus status) {
    switch (status) {
    case FileStatus::identical: return QStringLiteral("identical");
    case FileStatus::modified: return QStringLiteral("modified");
    case FileStatus::onlyA: return QStringLiteral("only_a");
    case FileStatus::onlyB: return QStringLiteral("only_b");
    }
    return {};
}

std::optional<FileStatus> fileStatusFromRaw(const QString& raw) {
    for (const FileStatus s : kAllFileStatuses)
        if (fileStatusRaw(s) == raw) return s;
    return std::nullopt;
}

}  // namespace kelvaro::app
