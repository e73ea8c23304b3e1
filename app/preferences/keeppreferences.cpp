/*
 * Holds the four keep-rule settings in memory, reading each key at construction and following the
 * store's valueChanged afterwards. Each setter compares with the held value, assigns it, writes
 * the store, and only on a difference emits its own signal and summaryChanged. The sheet's edit
 * methods build a new list and go through the setters, so writing and notifying happen in one
 * place. summaryOf turns a set of rules into the strip's sentence.
 */
#include "keeppreferences.h"

#include "folderpaths.h"
#include "homefolder.h"
#include "pathkey.h"
#include "storedlist.h"
#include "userdefaults.h"

#include <QVariantMap>

namespace kelvaro::app {
namespace {

const QString kPrefer = QStringLiteral("keepPrefer");
const QString kAvoid = QStringLiteral("keepAvoid");
const QString kFallback = QStringLiteral("keepFallback");
const QString kByType = QStringLiteral("keepByType");

// Every key here lives in the one standard store, the same one followStored listens to.
orvia::UserDefaults& defaults() { return orvia::UserDefaults::standard(); }

void writeList(const QString& key, const QStringList& list) {
    QVariantList out;
    for (const QString& s : list) out << s;
    defaults().setValue(key, out);
}

// Reads a stored list of texts; a value with no list form gives an empty list.
QStringList texts(const QVariant& v) {
    QStringList out;
    for (const QVariant& item : v.toList()) out << item.toString();
    return out;
}

QStringList storedAvoid() {
    // Only a missing or unreadable value gives the suggestion: a stored
    // empty list stays empty.
    return stringListAt(kAvoid).value_or(KeepPreferences::suggestedAvoid());
}

KeepFallback storedFallback() {
    const QVariant fallback = defaults().value(kFallback);
    // Anything but a text, an absent key included, and any text keepFallbackFromRaw does not
    // accept, reads as oldest.
    if (fallback.metaType().id() != QMetaType::QString) return KeepFallback::oldest;
    return keepFallbackFromRaw(fallback.toString()).value_or(KeepFallback::oldest);
}

QList<KeepTypeRule> storedByType() {
    const QVariant byType = defaults().value(kByType);
    // The rules are stored as UTF-8 bytes of an encoded text, so any other type, or an absent key,
    // means no rules.
    if (byType.metaType().id() != QMetaType::QByteArray) return {};
    try {
        return decodeStoredKeepTypeRules(QString::fromUtf8(byType.toByteArray()));
    } catch (...) {
        return {};
    }
}

}  // namespace

KeepPreferences::KeepPreferences(QObject* parent)
    : QObject(parent),
      m_preferUnder(storedStringList(kPrefer)),
      m_avoidUnder(storedAvoid()),
      m_fallback(storedFallback()),
      m_byType(storedByType()) {
    // Another window's keep rules sheet writes the same keys: this window
    // follows at once, so that its pages, plans and next delete go by them.
    connect(&defaults(), &orvia::UserDefaults::valueChanged, this, &KeepPreferences::followStored);
}

void KeepPreferences::followStored(const QString& key) {
    // Only the branch for the changed key runs; it re-reads the store and emits only when the
    // stored value differs from the held one, so a notification for a value already held emits
    // nothing.
    bool changed = false;
    if (key == kPrefer && storedStringList(kPrefer) != m_preferUnder) {
        m_preferUnder = storedStringList(kPrefer);
        emit preferUnderChanged();
        changed = true;
    } else if (key == kAvoid && storedAvoid() != m_avoidUnder) {
        m_avoidUnder = storedAvoid();
        emit avoidUnderChanged();
        changed = true;
    } else if (key == kFallback && storedFallback() != m_fallback) {
        m_fallback = storedFallback();
        emit fallbackChanged();
        changed = true;
    } else if (key == kByType && storedByType() != m_byType) {
        m_byType = storedByType();
        emit byTypeChanged();
        changed = true;
    }
    if (changed) emit summaryChanged();
}

void KeepPreferences::setPreferUnder(const QStringList& folders) {
    const bool changed = folders != m_preferUnder;
    // The value is held before the store is written, so if the store notifies at once,
    // followStored compares against the new list.
    m_preferUnder = folders;
    writeList(kPrefer, folders);
    if (!changed) return;
    emit preferUnderChanged();
    emit summaryChanged();
}

void KeepPreferences::setAvoidUnder(const QStringList& folders) {
    const bool changed = folders != m_avoidUnder;
    m_avoidUnder = folders;
    writeList(kAvoid, folders);
    if (!changed) return;
    emit avoidUnderChanged();
    emit summaryChanged();
}

void KeepPreferences::setFallback(KeepFallback fallback) {
    const bool changed = fallback != m_fallback;
    m_fallback = fallback;
    defaults().setValue(kFallback, keepFallbackRaw(fallback));
    if (!changed) return;
    emit fallbackChanged();
    emit summaryChanged();
}

void KeepPreferences::setByType(const QList<KeepTypeRule>& rules) {
    const bool changed = rules != m_byType;
    m_byType = rules;
    const QString json = encodeStoredKeepTypeRules(rules);
    // An empty encoding removes the key instead of storing empty bytes; storedByType then reads
    // the absent key as no rules.
    if (json.isEmpty()) defaults().remove(kByType);
    else defaults().setValue(kByType, json.toUtf8());
    if (!changed) return;
    emit byTypeChanged();
    emit summaryChanged();
}

void KeepPreferences::setFallbackRaw(const QString& raw) {
    // Text that names no fallback is dropped here: nothing is stored and no signal fires.
    if (const auto f = keepFallbackFromRaw(raw)) setFallback(*f);
}

QVariantList KeepPreferences::byTypeList() const {
    QVariantList out;
    for (const KeepTypeRule& r : m_byType)
        out << QVariantMap{{QStringLiteral("ext"), r.ext},
                           {QStringLiteral("preferUnder"), r.preferUnder},
                           {QStringLiteral("avoidUnder"), r.avoidUnder},
                           {QStringLiteral("fallback"), keepFallbackRaw(r.fallback)}};
    return out;
}

void KeepPreferences::setByTypeList(const QVariantList& rules) {
    QList<KeepTypeRule> out;
    for (const QVariant& v : rules) {
        const QVariantMap m = v.toMap();
        KeepTypeRule r;
        r.ext = m.value(QStringLiteral("ext")).toString();
        r.preferUnder = texts(m.value(QStringLiteral("preferUnder")));
        r.avoidUnder = texts(m.value(QStringLiteral("avoidUnder")));
        // A missing or unknown fallback text becomes oldest; a missing ext becomes empty text and
        // missing folder lists become empty lists.
        r.fallback = keepFallbackFromRaw(m.value(QStringLiteral("fallback")).toString()).value_or(KeepFallback::oldest);
        out << r;
    }
    setByType(out);
}

QString KeepPreferences::summary() const {
    return summaryOf(m_preferUnder, m_avoidUnder, m_fallback, m_byType.size(), userHomeFolder());
}

QStringList KeepPreferences::suggestedAvoid() {
    const QString home = userHomeFolder();
    // Built from the user database's home folder, not $HOME, so a changed $HOME does not move
    // these suggestions.
    return {home + QStringLiteral("/Downloads"), home + QStringLiteral("/Desktop"), QStringLiteral("/tmp")};
}

void KeepPreferences::addPreferred(const QString& folder) {
    if (folder.isEmpty() || m_preferUnder.contains(folder)) return;
    setPreferUnder(m_preferUnder + QStringList{folder});
}

void KeepPreferences::addAvoided(const QString& folder) {
    if (folder.isEmpty() || m_avoidUnder.contains(folder)) return;
    setAvoidUnder(m_avoidUnder + QStringList{folder});
}

void KeepPreferences::movePreferredUp(int index) {
    // Example: on [a, b, c], index 2 gives [a, c, b]; index 0 has nothing above it and is ignored.
    if (index < 1 || index >= m_preferUnder.size()) return;
    QStringList list = m_preferUnder;
    list.swapItemsAt(index - 1, index);
    setPreferUnder(list);
}

void KeepPreferences::removePreferred(int index) {
    if (index < 0 || index >= m_preferUnder.size()) return;
    QStringList list = m_preferUnder;
    list.removeAt(index);
    setPreferUnder(list);
}

void KeepPreferences::removeAvoided(int index) {
    if (index < 0 || index >= m_avoidUnder.size()) return;
    QStringList list = m_avoidUnder;
    list.removeAt(index);
    setAvoidUnder(list);
}

void KeepPreferences::addTypeRule(const QString& ext, const QString& folder) {
    if (ext.isEmpty() || folder.isEmpty()) return;
    QList<KeepTypeRule> rules;
    // Example: rules for jpg and png, then addTypeRule("jpg", "/Photos") gives png, then a jpg
    // rule keeping copies in /Photos with the current fallback and no avoided folders.
    for (const KeepTypeRule& r : m_byType)
        if (r.ext != ext) rules << r;
    rules << KeepTypeRule{ext, {folder}, {}, m_fallback};
    setByType(rules);
}

void KeepPreferences::removeTypeRule(const QString& ext) {
    QList<KeepTypeRule> rules;
    for (const KeepTypeRule& r : m_byType)
        if (r.ext != ext) rules << r;
    // Unlike the other edits, nothing is written when no rule had this extension.
    if (rules.size() != m_byType.size()) setByType(rules);
}

QString KeepPreferences::fallbackLabel(KeepFallback fallback) {
    switch (fallback) {
    case KeepFallback::oldest: return QStringLiteral("The oldest copy");
    case KeepFallback::newest: return QStringLiteral("The newest copy");
    case KeepFallback::shortestPath: return QStringLiteral("The copy with the shortest path");
    }
    // Reached only for a value outside the three named fallbacks.
    return QString();
}

QString KeepPreferences::fallbackLabel(const QString& raw) {
    const auto f = keepFallbackFromRaw(raw);
    return f ? fallbackLabel(*f) : QString();
}

QString KeepPreferences::summaryOf(const QStringList& preferUnder, const QStringList& avoidUnder, KeepFallback fallback,
                                   qsizetype byTypeCount, const QString& home) {
    QStringList clauses;
    // Example: two preferred folders, one rule by type, the newest fallback and one avoided folder
    // give "the copy in P1, then P2; 1 rule by type; else the newest copy outside N", with P1, P2
    // in their home form and N the avoided folder's shown name.
    if (!preferUnder.isEmpty()) {
        QStringList shown;
        for (const QString& p : preferUnder) shown << paths::homeForm(p, home);
        clauses << QStringLiteral("the copy in ") + shown.join(QStringLiteral(", then "));
    }
    if (byTypeCount > 0)
        clauses << QString::number(byTypeCount) +
                       (byTypeCount == 1 ? QStringLiteral(" rule") : QStringLiteral(" rules")) +
                       QStringLiteral(" by type");
    QString last = fallbackLabel(fallback);
    // The label's capital is dropped because it sits inside the sentence; "else " goes before it
    // only when some clause precedes it.
    last[0] = last[0].toLower();
    if (!clauses.isEmpty()) last.prepend(QStringLiteral("else "));
    if (!avoidUnder.isEmpty()) {
        QStringList names;
        for (const QString& a : avoidUnder) names << paths::shownName(a);
        last += QStringLiteral(" outside ") + names.join(QStringLiteral(", "));
    }
    clauses << last;
    return clauses.join(QStringLiteral("; "));
}

}  // namespace kelvaro::app
