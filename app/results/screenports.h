// What the shell and the Results page read of, and ask from, the three screen
// models of a main window: the status line, the Results page and the screen
// links go through these ports only, so each screen model is reached through
// one adapter, and the Results page needs no screen and no shell.
#pragma once

#include "resultanswers.h"
#include "scanvalues.h"
#include "suggestkey.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace kelvaro::app {

// The compare screen's model.
class ComparePort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The model the screen itself is given.
    virtual QObject* screenModel() { return this; }
    virtual ScanStatus status() const = 0;
    // The sum of the four counts of the shown result, none without a result.
    virtual std::optional<std::uint64_t> resultFileCount() const = 0;
    virtual bool canCompare() const = 0;
    virtual void reset() = 0;
    virtual void compare() = 0;
    virtual void setFolders(const QString& a, const QString& b) = 0;
signals:
    // Any of the above changed.
    void changed();
    // The status changed (after creation).
    void statusChanged();
    // Folder A or B changed: the comparison shown, if any, is put away.
    void foldersChanged();
};

// The duplicate screens' model.
class DuplicatesPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The model the screen itself is given.
    virtual QObject* screenModel() { return this; }
    virtual ScanStatus status() const = 0;
    virtual std::optional<ScanOverview> overview() const = 0;
    virtual std::optional<RemovedStatus> removedSince() const = 0;
    // Why the saved results could not be reopened; empty when they could.
    virtual QString savedResultsNotice() const { return QString(); }
    // Reopens the saved results when idle and showing none; the future ends
    // when that is done, whether or not anything was reopened.
    virtual QFuture<void> restore() = 0;
    virtual void newScan() = 0;
    virtual void setFolders(const QStringList& paths) = 0;
    // A new setup with `folder` alone in place of what the screen shows;
    // nothing while a scan or a delete runs.
    virtual void startWithFolder(const QString& folder) = 0;
    // Set by the main window: two folders to compare.
    virtual void setOnCompare(std::function<void(const QString&, const QString&)> link) = 0;
signals:
    void changed();
    // The restore the screen asks for each time it is shown has ended.
    void restoreEnded();
};

// The figures of a disk-space scan the shell shows.
struct SpaceVolumeFacts {
    QString mount;
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    std::uint64_t available = 0;
};

struct SpaceOverviewFacts {
    QStringList roots;
    std::int64_t generatedAt = 0;  // ms since 1970
    SpaceVolumeFacts volume;
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    std::uint64_t removedCount = 0;
    std::uint64_t removedBytes = 0;
};

struct SpaceHistoryFacts {
    struct Entry {
        std::int64_t generatedAt = 0;
        std::uint64_t used = 0;
    };
    struct Change {
        QString path;
        std::optional<std::int64_t> id;
        std::int64_t delta = 0;
    };
    QString mount;
    std::optional<std::int64_t> previous;
    QList<Entry> entries;
    QList<Change> growth;
};

struct SpaceSuggestionFacts {
    SpaceSuggestKey key = SpaceSuggestKey::buildOutput;
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
};

struct SpaceTrayFacts {
    std::uint64_t items = 0;
    std::uint64_t bytes = 0;
};

// The disk-space screen's model.
class DiskSpacePort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The model the screen itself is given.
    virtual QObject* screenModel() { return this; }
    virtual ScanStatus status() const = 0;
    virtual std::optional<SpaceOverviewFacts> overview() const = 0;
    virtual std::optional<QString> volumeName() const = 0;
    virtual std::optional<SpaceHistoryFacts> history() const = 0;
    // None when the model has no suggestions.
    virtual std::optional<QList<SpaceSuggestionFacts>> suggestions() const = 0;
    virtual SpaceTrayFacts tray() const = 0;
    // Why the saved results could not be reopened; empty when they could.
    virtual QString savedResultsNotice() const { return QString(); }
    virtual QFuture<void> restore() = 0;
    // Shows the suggestions section with `key` chosen, writing each only
    // when it changes.
    virtual void showSuggestions(SpaceSuggestKey key) = 0;
    virtual void reviewTray() = 0;
    virtual void openNode(std::int64_t id) = 0;
    // Set by the main window: a folder to look for duplicates in.
    virtual void setOnFindDuplicates(std::function<void(const QString&)> link) = 0;
signals:
    void changed();
};

// A main window as the Results page sees it: the ports of its duplicate and
// disk-space screens and its tab. The shell's main window model is one.
class WindowPorts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;
    virtual DuplicatesPort& duplicates() const = 0;
    virtual DiskSpacePort& diskSpace() const = 0;
    // Switches the window to a tab by its raw text.
    virtual void setSelectedTab(const QString& raw) = 0;
};

}  // namespace kelvaro::app
