/*
 * Edits the Never Scan list through a StoredList bound to kKey that emits rulesChanged when the
 * list changes, and reads the same key afresh for scans.
 */
#include "customexcludes.h"

namespace kelvaro::app {
namespace {

const QString kKey = QStringLiteral("customExcludes");

// Tabs and every Unicode space separator count, line breaks do not, so hasNameText is true once
// any other character appears.
bool isHorizontalSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

}  // namespace

CustomExcludes::CustomExcludes(QObject* parent)
    : QObject(parent), m_list(this, kKey, [this] { emit rulesChanged(); }) {}

bool CustomExcludes::add(const QString& rule) {
    const QString r = normalizedEntry(rule);
    if (r.isEmpty()) return false;
    // A bare name such as "node_modules" passes; a slash is allowed only at the start of an
    // absolute path.
    if (!r.startsWith(u'/') && r.contains(u'/')) return false;
    return m_list.appendAndWrite(r);
}

int CustomExcludes::addChosen(const QStringList& paths) {
    int added = 0;
    for (const QString& path : paths) {
        const QString p = chosenPathEntry(path);
        if (p.startsWith(u'/') && m_list.appendAndWrite(p)) ++added;
    }
    return added;
}

void CustomExcludes::remove(const QString& rule) { m_list.removeAndWrite(rule); }

bool CustomExcludes::hasNameText(const QString& text) {
    for (const QChar c : text)
        if (!isHorizontalSpace(c)) return true;
    return false;
}

CustomExcludes::Split CustomExcludes::storedRules() {
    Split out;
    // Example: "/Volumes/Backup" goes to paths, ".git" to names.
    for (const QString& rule : storedStringList(kKey)) (rule.startsWith(u'/') ? out.paths : out.names) << rule;
    return out;
}

}  // namespace kelvaro::app
