// Fakes of the three screen models a main window holds, with fixture data:
// every field settable, every call logged, and reopening that can be held
// and released by the test.
#pragma once

#include "screenports.h"

#include <QFuture>
#include <QPromise>
#include <QStringList>

#include <memory>

namespace kelvaro::app::test {

class FakeCompareModel final : public ComparePort {
public:
    using ComparePort::ComparePort;
    // The getters return these fields as they stand; a test may assign them directly, or call move
    // to also emit the change signals.
    ScanStatus state = ScanStatus::idle;
    std::optional<std::uint64_t> files;
    bool ready = false;
    QStringList calls;

    ScanStatus status() const override { return state; }
    std::optional<std::uint64_t> resultFileCount() const override { return files; }
    bool canCompare() const override { return ready; }
    // Logs the call, drops the count and goes to idle; the signals fire only if the status was not
    // already idle.
    void reset() override {
        calls << QStringLiteral("reset");
        files.reset();
        move(ScanStatus::idle);
    }
    void compare() override { calls << QStringLiteral("compare"); }
    void setFolders(const QString& a, const QString& b) override { calls << QStringLiteral("folders %1 %2").arg(a, b); }
    // Moves the status as a compare would, with its result count.
    void move(ScanStatus s, std::optional<std::uint64_t> count = std::nullopt) {
        // A count replaces `files` only when given, so move(complete) keeps an earlier count; an
        // unchanged status returns before emitting, so no signal goes out even if the count
        // changed.
        if (count) files = count;
        if (s == state) return;
        state = s;
        emit statusChanged();
        emit changed();
    }
};

// A reopening the test releases: `pending` holds one promise per call.
struct HeldRestores {
    // With `hold` false each future is finished at once; with it true the promises queue in call
    // order until the test releases them.
    bool hold = false;
    QList<std::shared_ptr<QPromise<void>>> pending;
    QFuture<void> next() {
        auto promise = std::make_shared<QPromise<void>>();
        // The promise is started before it is finished or queued, so a held future reads as
        // running until released.
        promise->start();
        if (!hold) {
            promise->finish();
            return promise->future();
        }
        pending << promise;
        return promise->future();
    }
    // Finishes the oldest held reopening; at least one must be pending, since takeFirst needs a
    // non-empty list.
    void releaseFirst() {
        auto p = pending.takeFirst();
        p->finish();
    }
};

class FakeDuplicatesModel final : public DuplicatesPort {
public:
    using DuplicatesPort::DuplicatesPort;
    ScanStatus state = ScanStatus::idle;
    std::optional<ScanOverview> shown;
    std::optional<RemovedStatus> removed;
    QString notice;
    QStringList folders;
    QStringList calls;
    HeldRestores restores;
    std::function<void(const QString&, const QString&)> onCompare;

    ScanStatus status() const override { return state; }
    std::optional<ScanOverview> overview() const override { return shown; }
    std::optional<RemovedStatus> removedSince() const override { return removed; }
    QString savedResultsNotice() const override { return notice; }
    // Each call is logged and gets its own future from `restores`, so two restores while holding
    // need two releases.
    QFuture<void> restore() override {
        calls << QStringLiteral("restore");
        return restores.next();
    }
    // Clears the shown overview and removed status and emits changed, but leaves `state` and
    // `folders` as they were.
    void newScan() override {
        calls << QStringLiteral("newScan");
        shown.reset();
        removed.reset();
        emit changed();
    }
    void setFolders(const QStringList& paths) override {
        // Paths are joined with commas in the log: {"/a", "/b"} logs "folders /a,/b".
        calls << QStringLiteral("folders ") + paths.join(u',');
        folders = paths;
    }
    void startWithFolder(const QString& folder) override { calls << QStringLiteral("start ") + folder; }
    void setOnCompare(std::function<void(const QString&, const QString&)> link) override {
        // Kept so the test can call it as if the screen asked for a compare of two folders.
        onCompare = std::move(link);
    }
};

class FakeDiskSpaceModel final : public DiskSpacePort {
public:
    using DiskSpacePort::DiskSpacePort;
    ScanStatus state = ScanStatus::idle;
    std::optional<SpaceOverviewFacts> shown;
    std::optional<QString> volume;
    std::optional<SpaceHistoryFacts> past;
    std::optional<QList<SpaceSuggestionFacts>> kinds;
    SpaceTrayFacts trayFacts;
    QString notice;
    QStringList calls;
    HeldRestores restores;
    std::function<void(const QString&)> onFindDuplicates;

    ScanStatus status() const override { return state; }
    std::optional<SpaceOverviewFacts> overview() const override { return shown; }
    std::optional<QString> volumeName() const override { return volume; }
    std::optional<SpaceHistoryFacts> history() const override { return past; }
    std::optional<QList<SpaceSuggestionFacts>> suggestions() const override { return kinds; }
    SpaceTrayFacts tray() const override { return trayFacts; }
    QString savedResultsNotice() const override { return notice; }
    QFuture<void> restore() override {
        calls << QStringLiteral("restore");
        return restores.next();
    }
    void showSuggestions(SpaceSuggestKey key) override {
        // Logs the key's raw text, so tests compare against the same string the key gives.
        calls << QStringLiteral("suggestions ") + spaceSuggestKeyRaw(key);
    }
    void reviewTray() override { calls << QStringLiteral("reviewTray"); }
    void openNode(std::int64_t id) override { calls << QStringLiteral("open %1").arg(id); }
    // Kept so the test can call it as if the screen asked for a duplicate scan of one folder.
    void setOnFindDuplicates(std::function<void(const QString&)> link) override { onFindDuplicates = std::move(link); }
};

// Fixture figures.
inline ScanOverview sampleDuplicateOverview(const QString& home) {
    // Roots are one folder under the given home and one fixed backup folder; the counts are fixed,
    // and hasDirectories with three identical sets gives the folder results something to show.
    ScanOverview o;
    o.roots = {home + QStringLiteral("/Pictures"), QStringLiteral("/srv/backup")};
    o.generatedAt = QDateTime(QDate(2026, 12, 1), QTime(9, 41), Qt::UTC);
    o.filesScanned = 12345;
    o.bytesScanned = 48'300'000'000;
    o.duplicateGroups = 312;
    o.duplicateFiles = 1021;
    o.spaceSavings = 1'200'000'000;
    o.hasDirectories = true;
    o.identicalSets = 3;
    o.reclaimable = 640'000'000;
    return o;
}

inline SpaceOverviewFacts sampleSpaceOverview(const QString& home) {
    // Only the given home is a root; the remaining figures are fixed.
    SpaceOverviewFacts o;
    o.roots = {home};
    o.generatedAt = 1'796'000'000'000;
    o.volume = {QStringLiteral("/home"), 1'000'000'000'000, 412'000'000'000, 400'000'000'000};
    o.files = 734'210;
    o.bytes = 402'500'000'000;
    return o;
}

}  // namespace kelvaro::app::test
