/*
 * Cleans up typed or chosen path entries and mirrors one settings key holding a list of stored
 * paths. StoredList loads the key at construction, re-reads it before each append or removal so a
 * write carries entries another holder stored, and reloads whenever the store reports a change to
 * that key. Every change in memory goes through assign, which runs the callback only when the list
 * really differs.
 */
#include "storedlist.h"

#include "pathkey.h"
#include "userdefaults.h"

namespace kelvaro::app {

QString chosenPathEntry(const QString& path) {
    // The loop below stops at one character, so "/" stays "/", while "a//" loses both slashes and
    // becomes "a".
    QString s = path;
    while (s.size() >= 2 && s.endsWith(u'/')) s.chop(1);
    return s;
}

// Trims first, then removes slashes: "  Photos/ \n" becomes "Photos".
QString normalizedEntry(const QString& text) { return chosenPathEntry(text.trimmed()); }

std::optional<QStringList> stringListAt(const QString& key) {
    const QVariant v = orvia::UserDefaults::standard().value(key);
    // Only a variant list is accepted; an absent key or a value of any other type gives nothing.
    if (v.metaType().id() != QMetaType::QVariantList) return std::nullopt;
    QStringList out;
    for (const QVariant& item : v.toList()) {
        const std::optional<QString> key = pathFromStored(item);
        // One item that cannot be turned back into a path discards the whole list, not just that
        // item.
        if (!key) return std::nullopt;
        out << *key;
    }
    return out;
}

namespace detail {

StoredList::StoredList(QObject* owner, QString key, std::function<void()> changed)
    : m_key(std::move(key)), m_list(storedStringList(m_key)), m_changed(std::move(changed)) {
    // The owner is the connection's context, so the reload stops once the owner is destroyed; the
    // lambda captures this, so the StoredList must live at least as long as that connection.
    QObject::connect(&orvia::UserDefaults::standard(), &orvia::UserDefaults::valueChanged, owner,
                     [this](const QString& changedKey) {
                         if (changedKey == m_key) reload();
                     });
}

void StoredList::assign(const QStringList& list) {
    // This check keeps a reload that brings nothing new from running the callback.
    if (list == m_list) return;
    m_list = list;
    if (m_changed) m_changed();
}

bool StoredList::appendAndWrite(const QString& entry) {
    // Reading first means an entry another holder stored since the last read is kept in the list
    // written below.
    reload();
    if (m_list.contains(entry)) return false;
    assign(m_list + QStringList{entry});
    write();
    return true;
}

void StoredList::removeAndWrite(const QString& entry) {
    reload();
    QStringList rest = m_list;
    rest.removeAll(entry);
    if (rest == m_list) {
        if (m_changed) m_changed();  // observers hear of every removal
    } else {
        assign(rest);
    }
    write();
}

void StoredList::write() {
    QVariantList out;
    out.reserve(m_list.size());
    // Each entry goes through storedPath, the counterpart of the pathFromStored conversion used
    // when reading.
    for (const QString& s : m_list) out << storedPath(s);
    orvia::UserDefaults::standard().setValue(m_key, out);
}

}  // namespace detail
}  // namespace kelvaro::app
