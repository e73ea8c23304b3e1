// The texts of a main window's status line: the state of the tab's work on
// the left, the figures of the tab in view, the cleanup tray and the version
// on the right.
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

// The state text after the compare model moved to `status`.
QString compareStateText(ScanStatus status);

// The left end of the line: its text and the status that colours the dot.
struct StatusState {
    QString text;
    ScanStatus tone = ScanStatus::idle;
    bool operator==(const StatusState&) const = default;
};

// The state text of a duplicate or disk-space scan on its own tab;
// `running` while it runs.
QString scanStateText(ScanStatus status, const QString& running);

// Each tab speaks of its own work: the Compare tab of the compare (what the
// last one left, `compareText`), the Duplicates and Disk Space tabs of their
// scans, the Results tab of none. Work running elsewhere still shows while
// the tab's own does not run (the line never says "Ready" while a compare
// or a scan runs): the compare first, then the scans.
StatusState statusState(AppTab tab, ScanStatus compare, const QString& compareText, ScanStatus duplicates,
                        ScanStatus diskSpace);

// "v" and the program's version, "v1.0" when it has none.
QString versionLabel(const QString& applicationVersion);

}  // namespace kelvaro::app
