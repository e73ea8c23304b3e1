// The disk-space answers of the engine as values: overview, one level of the
// map, largest items, suggestions, skipped entries and history, with the
// enumerations they share with the queries and the small helpers the screen
// reads from them (node key, group label, skip sums).
#pragma once

#include "jsoncodec.h"
#include "suggestkey.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro::app {

// The seven file types, in their listed order.
enum class SpaceType { media, documents, code, archives, applications, system, other };
QString spaceTypeRaw(SpaceType t);
std::optional<SpaceType> spaceTypeFromRaw(const QString& raw);
QString spaceTypeTitle(SpaceType t);

enum class SpaceNodeKind { dir, file, all };
QString spaceNodeKindRaw(SpaceNodeKind k);
std::optional<SpaceNodeKind> spaceNodeKindFromRaw(const QString& raw);

enum class SpaceGroupBy { folder, type, size };
QString spaceGroupByRaw(SpaceGroupBy g);
std::optional<SpaceGroupBy> spaceGroupByFromRaw(const QString& raw);

enum class SpaceLargestKind { files, folders };
QString spaceLargestKindRaw(SpaceLargestKind k);
std::optional<SpaceLargestKind> spaceLargestKindFromRaw(const QString& raw);

enum class SpaceSkipReason { denied, privacy, unreadable, partial, otherVolume, appLibrary, credentials, excluded };
QString spaceSkipReasonRaw(SpaceSkipReason r);
std::optional<SpaceSkipReason> spaceSkipReasonFromRaw(const QString& raw);
const QList<SpaceSkipReason>& allSpaceSkipReasons();

struct SpaceRest {
    Q_GADGET
    Q_PROPERTY(quint64 count MEMBER count)
    Q_PROPERTY(quint64 bytes MEMBER bytes)
public:
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    bool operator==(const SpaceRest&) const = default;
};

struct SpaceTypeTotal {
    SpaceType type = SpaceType::other;
    std::uint64_t bytes = 0;
    std::optional<std::uint64_t> files;
    bool operator==(const SpaceTypeTotal&) const = default;
};

// One folder, one file, or the whole scan.
struct SpaceNode {
    Q_GADGET
    QML_VALUE_TYPE(spaceNode)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(QString kind READ kindRaw)
    Q_PROPERTY(bool isDir READ isDir)
    Q_PROPERTY(bool isWholeScan READ isWholeScan)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(double bytes READ bytesValue)
    Q_PROPERTY(double files READ filesValue)
    Q_PROPERTY(QString type READ typeRaw)
    Q_PROPERTY(bool incomplete MEMBER incomplete)
    Q_PROPERTY(bool hardLinked MEMBER hardLinked)
    Q_PROPERTY(bool isProtected MEMBER isProtected)
    Q_PROPERTY(bool root MEMBER root)
    Q_PROPERTY(bool valid READ valid)
public:
    SpaceNodeKind kind = SpaceNodeKind::all;
    std::optional<std::uint64_t> id;
    QString name;  // name and path: path keys (pathkey.h), shown through shownPath
    QString path;
    std::uint64_t bytes = 0;
    std::uint64_t logical = 0;
    std::uint64_t files = 0;
    std::uint64_t dirs = 0;
    SpaceType type = SpaceType::other;
    std::int64_t mtime = 0;
    bool incomplete = false;
    std::uint64_t dataless = 0;
    bool hardLinked = false;
    bool isProtected = false;  // "protected" on the wire
    bool root = false;
    std::optional<std::vector<SpaceNode>> children;  // std::vector: it may hold its own type
    std::optional<SpaceRest> childrenRest;

    // "dir-42", "file-7", "all-all": ids are unique only within a kind.
    QString key() const;
    QString kindRaw() const { return spaceNodeKindRaw(kind); }
    QString typeRaw() const { return spaceTypeRaw(type); }
    bool isDir() const { return kind == SpaceNodeKind::dir; }
    bool isWholeScan() const { return kind == SpaceNodeKind::all; }
    double bytesValue() const { return static_cast<double>(bytes); }
    double filesValue() const { return static_cast<double>(files); }
    // A default-made node stands for "none" where QML needs a value.
    bool valid() const { return !path.isEmpty() || kind != SpaceNodeKind::all || id.has_value(); }

    bool operator==(const SpaceNode&) const = default;
};

struct SpaceCrumb {
    std::uint64_t id = 0;
    QString name;
    bool operator==(const SpaceCrumb&) const = default;
};

struct SpaceGroup {
    QString key;
    std::uint64_t bytes = 0;
    std::uint64_t files = 0;
    QList<SpaceNode> items;
    SpaceRest rest;

    // The caption: a type's title, "Contents" for "all", a size band's range,
    // else the key itself.
    QString label() const { return labelFor(key); }
    static QString labelFor(const QString& key);
    bool operator==(const SpaceGroup&) const = default;
};

struct SpaceChildren {
    SpaceNode node;
    QList<SpaceTypeTotal> types;
    QList<SpaceCrumb> trail;
    SpaceGroupBy by = SpaceGroupBy::folder;
    QList<SpaceGroup> groups;
};

struct SpaceSkipCounts {
    bool recorded = false;
    std::uint64_t unreadable = 0;
    std::uint64_t denied = 0;
    std::uint64_t privacy = 0;
    std::uint64_t partial = 0;
    std::uint64_t otherVolume = 0;
    std::uint64_t appLibrary = 0;
    std::uint64_t credentials = 0;
    std::uint64_t excluded = 0;

    std::uint64_t count(SpaceSkipReason reason) const;
    // The reasons with a count, in the reasons' order.
    QList<QPair<SpaceSkipReason, std::uint64_t>> entries() const;
    // What could not be read (denied, privacy, unreadable, partial).
    std::uint64_t unreadTotal() const;
    // What was left out by rule (the other four).
    std::uint64_t leftOutTotal() const;
    bool operator==(const SpaceSkipCounts&) const = default;
};

struct SpaceVolume {
    QString mount;
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    std::uint64_t available = 0;
    bool operator==(const SpaceVolume&) const = default;
};

struct SpaceOverview {
    QStringList roots;
    std::int64_t generatedAt = 0;
    std::uint64_t scanTimeNs = 0;
    SpaceVolume volume;
    std::uint64_t files = 0;
    std::uint64_t dirs = 0;
    std::uint64_t bytes = 0;
    std::uint64_t logical = 0;
    std::uint64_t datalessFiles = 0;
    std::uint64_t datalessLogical = 0;
    std::uint64_t hardLinks = 0;
    std::uint64_t excluded = 0;
    std::uint64_t errors = 0;
    std::uint64_t incompleteDirs = 0;
    std::uint64_t removedCount = 0;
    std::uint64_t removedBytes = 0;
    SpaceSkipCounts skipped;
    QList<SpaceTypeTotal> types;

    // The model's notion of "the same overview": roots, scan time, bytes and
    // removed count; the other fields take no part.
    bool sameAs(const SpaceOverview& o) const {
        return roots == o.roots && generatedAt == o.generatedAt && bytes == o.bytes && removedCount == o.removedCount;
    }
    bool operator==(const SpaceOverview&) const = default;
};

struct SpaceLargest {
    SpaceLargestKind kind = SpaceLargestKind::files;
    QList<SpaceNode> items;
};

struct SpaceSuggestionKind {
    SpaceSuggestKey key = SpaceSuggestKey::buildOutput;
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    QList<SpaceNode> items;
    bool operator==(const SpaceSuggestionKind&) const = default;
};

struct SpaceSuggestions {
    std::int64_t staleDays = 0;
    std::uint64_t staleMinBytes = 0;
    QList<SpaceSuggestionKind> kinds;

    // The first kind with that key.
    std::optional<SpaceSuggestionKind> kind(SpaceSuggestKey key) const;
};

struct SpaceSkip {
    SpaceSkipReason reason = SpaceSkipReason::denied;
    QString path;
    QString name;
    std::uint64_t node = 0;
    bool dir = false;
    bool operator==(const SpaceSkip&) const = default;
};

struct SpaceSkipped {
    QList<SpaceSkip> items;
    std::int64_t total = 0;
    std::int64_t offset = 0;
};

struct SpaceHistoryEntry {
    std::int64_t generatedAt = 0;
    QStringList roots;
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    std::uint64_t used = 0;
    std::uint64_t bytes = 0;
    std::uint64_t files = 0;
    bool sameRoots = false;
    bool operator==(const SpaceHistoryEntry&) const = default;
};

struct SpaceChange {
    QString path;
    std::optional<std::uint64_t> id;
    std::optional<std::uint64_t> before;
    std::uint64_t now = 0;
    std::int64_t delta = 0;
    bool operator==(const SpaceChange&) const = default;
};

struct SpaceHistory {
    QString mount;
    std::int64_t current = 0;
    std::optional<std::int64_t> previous;
    QList<SpaceHistoryEntry> entries;
    QList<SpaceChange> growth;
    QList<SpaceChange> shrink;
};

template <>
SpaceOverview decodeAnswer<SpaceOverview>(const QString& answer);
template <>
SpaceChildren decodeAnswer<SpaceChildren>(const QString& answer);
template <>
SpaceLargest decodeAnswer<SpaceLargest>(const QString& answer);
template <>
SpaceSuggestions decodeAnswer<SpaceSuggestions>(const QString& answer);
template <>
SpaceSkipped decodeAnswer<SpaceSkipped>(const QString& answer);
template <>
SpaceHistory decodeAnswer<SpaceHistory>(const QString& answer);

}  // namespace kelvaro::app

Q_DECLARE_METATYPE(kelvaro::app::SpaceNode)
