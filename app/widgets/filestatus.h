// The compare status of one file, as the compare screen and its trees show it.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kelvaro::app {

enum class FileStatus { identical, modified, onlyA, onlyB };

inline constexpr std::array<FileStatus, 4> kAllFileStatuses{FileStatus::identical, FileStatus::modified,
                                                           FileStatus::onlyA, FileStatus::onlyB};

// "identical", "modified", "only_a", "only_b".
QString fileStatusRaw(FileStatus status);
std::optional<FileStatus> fileStatusFromRaw(const QString& raw);

}  // namespace kelvaro::app
