// The folders ticked for deletion on the duplicate folders screen, and the
// one rule that guards them: every ticked folder keeps a copy of its content
// that is completely untouched.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kelvaro::app {

class FolderSelection {
    Q_GADGET
    QML_VALUE_TYPE(folderSelection)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(QStringList outermost READ outermost)
    Q_PROPERTY(double totalBytes READ totalBytesForQml)

public:
    // Copies only: a moved-from value would lose what its copies share.
    FolderSelection() = default;
    FolderSelection(const FolderSelection&) = default;
    FolderSelection& operator=(const FolderSelection&) = default;

    // Why a ticked folder may go.
    struct Justification {
        enum class Kind { identical, contained };
        Kind kind = Kind::identical;
        QStringList members;  // identical: every copy of the set, this one included
        QString keeper;       // contained: the folder holding all of its files

        static Justification identical(const QStringList& members) { return {Kind::identical, members, {}}; }
        static Justification contained(const QString& keeper) { return {Kind::contained, {}, keeper}; }
        bool operator==(const Justification&) const = default;
    };

    struct Item {
        QString path;
        std::uint64_t bytes = 0;  // the folder's size, as the engine is told
        Justification why;
        // Of `bytes`, what stays on the disk when it goes: files that keep a
        // name outside it.
        std::uint64_t linkedBytes = 0;
        // What its removal frees.
        std::uint64_t freed() const { return bytes - std::min(bytes, linkedBytes); }
        bool operator==(const Item&) const = default;
    };

    bool operator==(const FolderSelection& other) const { return m_items == other.m_items && m_order == other.m_order; }

    const QHash<QString, Item>& items() const { return m_items; }
    const QStringList& order() const { return m_order; }
    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }

    Q_INVOKABLE bool contains(const QString& path) const { return m_items.contains(path); }
    const Item* item(const QString& path) const;

    // Adds or replaces one item; a new path goes to the end of the order.
    void insert(const Item& item);
    void remove(const QStringList& paths);

    // Unticks a ticked folder (never refused), or ticks it when the result
    // still passes checkSelection(); a refusal leaves this value as it is.
    std::pair<FolderSelection, std::optional<QString>> toggling(const Item& item) const;

    // The refusal text for the first ticked folder, in tick order, left
    // without an untouched copy; none when every folder has one.
    std::optional<QString> checkSelection() const;

    // Not ticked, not inside a ticked folder, nothing ticked inside it.
    Q_INVOKABLE bool isUntouched(const QString& path) const;
    bool hasUntouchedCopy(const Item& item) const;

    // The ticked folders inside no other ticked folder, in plain text order.
    QStringList outermost() const;
    // What deleting them frees: hard-linked files that keep a name outside
    // their folder free nothing.
    std::uint64_t totalBytes() const;
    double totalBytesForQml() const { return static_cast<double>(totalBytes()); }

private:
    // The ticked paths (their bytes, trailing slashes dropped) for the untouched test: a hash of
    // views for the folders above a path (looked up without copying its
    // pieces), byte order for the ones inside it.
    struct Index {
        std::vector<QByteArray> sorted;
        std::unordered_set<std::string_view> exact;  // views of `sorted`
    };
    // What is worked out from one value, built on first need. Copies share
    // it (a screen reads a fresh copy for each binding, and each would work
    // it out again); a change puts a new, empty one in place.
    struct Derived {
        std::mutex mutex;
        std::shared_ptr<const Index> index;
        std::shared_ptr<const QStringList> outermost;
    };
    const Index& index() const;
    void changed();
    QStringList findOutermost() const;
    bool untouchedIndexed(const QString& path, const Index& index) const;

    QHash<QString, Item> m_items;
    QStringList m_order;
    std::shared_ptr<Derived> m_derived = std::make_shared<Derived>();
};

}  // namespace kelvaro::app
