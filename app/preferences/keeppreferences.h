// Which copy of each duplicate group stays: preferred and avoided folders, a
// fallback order and per-extension rules, kept in the settings keys
// "keepPrefer", "keepAvoid", "keepFallback" and "keepByType", with the
// one-sentence summary the keep strip shows.
#pragma once

#include "keeprules.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// The duplicate model owns one; its keep-rules sheet edits it. Creating one
// reads the keys and writes nothing; every assignment writes its key (also
// when the value is unchanged) and notifies only on a change.
class KeepPreferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList preferUnder READ preferUnder WRITE setPreferUnder NOTIFY preferUnderChanged FINAL)
    Q_PROPERTY(QStringList avoidUnder READ avoidUnder WRITE setAvoidUnder NOTIFY avoidUnderChanged FINAL)
    // The raw value: "oldest", "newest" or "shortest_path"; any other text
    // is ignored.
    Q_PROPERTY(QString fallback READ fallbackRaw WRITE setFallbackRaw NOTIFY fallbackChanged FINAL)
    // The rules by type for QML: {ext, preferUnder, avoidUnder, fallback}.
    Q_PROPERTY(QVariantList byType READ byTypeList WRITE setByTypeList NOTIFY byTypeChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged FINAL)

public:
    explicit KeepPreferences(QObject* parent = nullptr);

    QStringList preferUnder() const { return m_preferUnder; }
    void setPreferUnder(const QStringList& folders);
    QStringList avoidUnder() const { return m_avoidUnder; }
    void setAvoidUnder(const QStringList& folders);
    KeepFallback fallback() const { return m_fallback; }
    void setFallback(KeepFallback fallback);
    QList<KeepTypeRule> byType() const { return m_byType; }
    void setByType(const QList<KeepTypeRule>& rules);

    QString fallbackRaw() const { return keepFallbackRaw(m_fallback); }
    void setFallbackRaw(const QString& raw);
    QVariantList byTypeList() const;
    void setByTypeList(const QVariantList& rules);

    QString summary() const;

    // The edits of the keep-rules sheet. The order of the preferred folders
    // decides which copy stays (the first match wins).
    // A folder is added at the end; nothing for "" or a folder listed.
    Q_INVOKABLE void addPreferred(const QString& folder);
    Q_INVOKABLE void addAvoided(const QString& folder);
    // Swaps a preferred folder with the one above it; nothing for the first
    // or an index outside the list.
    Q_INVOKABLE void movePreferredUp(int index);
    Q_INVOKABLE void removePreferred(int index);
    Q_INVOKABLE void removeAvoided(int index);
    // A rule keeping copies of `ext` in `folder`, with the current fallback,
    // in place of any rule for `ext` (moved to the end); nothing for an
    // empty extension or folder.
    Q_INVOKABLE void addTypeRule(const QString& ext, const QString& folder);
    Q_INVOKABLE void removeTypeRule(const QString& ext);

    // ~/Downloads, ~/Desktop and /tmp, in the user's real home folder.
    Q_INVOKABLE static QStringList suggestedAvoid();
    // "The oldest copy", "The newest copy", "The copy with the shortest path".
    Q_INVOKABLE static QString fallbackLabel(const QString& raw);
    static QString fallbackLabel(KeepFallback fallback);

    // The summary sentence of a set of rules, with `home` shown as "~".
    static QString summaryOf(const QStringList& preferUnder, const QStringList& avoidUnder, KeepFallback fallback,
                             qsizetype byTypeCount, const QString& home);

signals:
    void preferUnderChanged();
    void avoidUnderChanged();
    void fallbackChanged();
    void byTypeChanged();
    void summaryChanged();

private:
    // A key of these rules changed in the store, perhaps by another window.
    void followStored(const QString& key);

    QStringList m_preferUnder;
    QStringList m_avoidUnder;
    KeepFallback m_fallback = KeepFallback::oldest;
    QList<KeepTypeRule> m_byType;
};

}  // namespace kelvaro::app
