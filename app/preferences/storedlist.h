// The list behind the two path stores (Never Scan rules, protected folders):
// kept in one settings key, re-read before every change and followed while
// another window or model changes it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelvaro::app {

// What the user typed, as every list store keeps it: white space and line
// breaks trimmed, then trailing "/" removed while more than one character is
// left ("Photos/" → "Photos", "//" → "/").
QString normalizedEntry(const QString& text);

// A path picked in a chooser names a real folder or file, whose name may end
// in a space: only trailing "/" is removed, nothing is trimmed.
QString chosenPathEntry(const QString& path);

// The array of paths or rules stored under `key`, as keys (pathkey.h): each
// entry a text, or the exact bytes of one that is not UTF-8. Nothing when the
// key is absent or holds anything else.
std::optional<QStringList> stringListAt(const QString& key);
// The same, empty in place of nothing.
inline QStringList storedStringList(const QString& key) { return stringListAt(key).value_or(QStringList()); }

namespace detail {

// One list mirrored from a settings key. Several stores may hold the same
// key: each re-reads it before it changes the list and follows the key's
// change signal, so no holder ever writes back a list that lacks an entry
// another holder added.
class StoredList {
public:
    // `changed` runs whenever the list in memory changes.
    StoredList(QObject* owner, QString key, std::function<void()> changed);

    const QStringList& list() const { return m_list; }
    // In memory only; `changed` runs when the list differs.
    void assign(const QStringList& list);
    // Takes the stored list in.
    void reload() { assign(storedStringList(m_key)); }
    // Appends after a fresh read; false when an equal entry is stored.
    bool appendAndWrite(const QString& entry);
    // Removes every exact match after a fresh read, then writes the list
    // (also when nothing matched).
    void removeAndWrite(const QString& entry);

private:
    void write();

    QString m_key;
    QStringList m_list;
    std::function<void()> m_changed;
};

}  // namespace detail
}  // namespace kelvaro::app
