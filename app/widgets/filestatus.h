// The status of one file in a folder comparison, with the colour each is
// drawn in.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

namespace kelvaro::app {

namespace FileStatuses {
Q_NAMESPACE
QML_NAMED_ELEMENT(FileStatus)
enum class FileStatus { identical, modified, onlyA, onlyB };
Q_ENUM_NS(FileStatus)
}  // namespace FileStatuses
using FileStatuses::FileStatus;

inline constexpr std::array<FileStatus, 4> kAllFileStatuses = {FileStatus::identical, FileStatus::modified,
                                                               FileStatus::onlyA, FileStatus::onlyB};

// "identical", "modified", "only_a", "only_b".
QString fileStatusRaw(FileStatus status);
// Exact match of the raw value ("onlyA" gives nothing).
std::optional<FileStatus> fileStatusFromRaw(const QString& raw);
// identical in the accent colour, modified amber, only in A red, only in B sky.
// An accent that reads as one of the three fixed colours gives way (see
// statusAccent), so the four statuses never share a colour.
QColor fileStatusColor(FileStatus status, const QColor& accent);
// The accent as the colour of a status beside amber, red and sky (identical
// files, a compare that went well): the accent itself, or the success green
// when its hue lies within 35 degrees (OKLab) of one of the three, as rose
// does of red or amber of amber. A colourless accent stays.
QColor statusAccent(const QColor& accent);

}  // namespace kelvaro::app
