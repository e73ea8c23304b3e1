// The texts of a main window's status line: how the last compare went on the
// left, the figures of the tab in view, the cleanup tray and the version on
// the right.
#pragma once

#include "apptab.h"
#include "resultanswers.h"
#include "scanvalues.h"
#include "screenports.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvaro::app {

struct StatusInputs {
    AppTab tab = AppTab::compare;
    std::uint64_t totalFilesScanned = 0;
    std::optional<ScanOverview> duplicates;
    std::optional<SpaceOverviewFacts> diskSpace;
    std::uint64_t trayItems = 0;
    QString version;  // "v" and the version
};

// The summary's parts, in order; joined by " · " on the line.
QStringList statusSummaryParts(const StatusInputs& in);
QString statusSummary(const StatusInputs& in);

// The state text after the compare model moved to `status`; it stays while
// the user works on other tabs, until the compare's status changes again.
QString compareStateText(ScanStatus status);

// "v" and the program's version, "v1.0" when it has none.
QString versionLabel(const QString& applicationVersion);

}  // namespace kelvaro::app
