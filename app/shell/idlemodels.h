// Screen models that hold nothing and do nothing: a main window uses them
// for a screen whose own model is not part of the program.
#pragma once

#include "screenports.h"

namespace kelvaro::app {

// Reports an idle scan with no overview and no removals; every command and link setter is ignored,
// so a link passed to setOnCompare is dropped and never called.
class IdleDuplicatesModel final : public DuplicatesPort {
    Q_OBJECT
public:
    using DuplicatesPort::DuplicatesPort;
    ScanStatus status() const override { return ScanStatus::idle; }
    std::optional<ScanOverview> overview() const override { return std::nullopt; }
    std::optional<RemovedStatus> removedSince() const override { return std::nullopt; }
    // Returns a future that is already finished, so anything waiting on it goes on at once.
    QFuture<void> restore() override;
    void newScan() override {}
    void setFolders(const QStringList&) override {}
    void setOnCompare(std::function<void(const QString&, const QString&)>) override {}
};

// The same for disk space: idle, every figure absent, a default tray, and each command or link
// does nothing.
class IdleDiskSpaceModel final : public DiskSpacePort {
    Q_OBJECT
public:
    using DiskSpacePort::DiskSpacePort;
    ScanStatus status() const override { return ScanStatus::idle; }
    std::optional<SpaceOverviewFacts> overview() const override { return std::nullopt; }
    std::optional<QString> volumeName() const override { return std::nullopt; }
    std::optional<SpaceHistoryFacts> history() const override { return std::nullopt; }
    std::optional<QList<SpaceSuggestionFacts>> suggestions() const override { return std::nullopt; }
    SpaceTrayFacts tray() const override { return {}; }
    QFuture<void> restore() override;
    void showSuggestions(const QString&) override {}
    void reviewTray() override {}
    void openNode(std::int64_t) override {}
    // The find-duplicates link is discarded, so this screen never seeds the duplicate screen.
    void setOnFindDuplicates(std::function<void(const QString&)>) override {}
};

}  // namespace kelvaro::app
