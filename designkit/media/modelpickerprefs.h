// `ModelPickerPrefs`: what a user told the model picker (pins, hidden and
// shown models, route choices, the older-versions switch), saved at once.
#pragma once

#include "modelcatalog.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace orvia {

class UserDefaults;

// Stored under the host's key as compact JSON with exactly the keys
// "pinned", "hidden", "shown" (arrays of strings; hidden and shown sorted by
// code point), "routeChoice" (object of strings) and "showOlder" (bool). A
// stored value that is not data, not JSON, or lacks a key or has one of the
// wrong type loads as empty preferences.
//
// Every assignment of the five values (also of an equal value) and every
// in-place change saves once; an assignment notifies only when the value
// changes, an in-place change always notifies.
//
// QML: `ModelPickerPrefs { storageKey: "chat.modelPicker"; suite: "" }` loads
// once, when the object is complete; `suite` names a separate store on its
// own file ("" or a suite that cannot be opened: the standard store).
class ModelPickerPrefs : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Fixed once loaded; default "".
    Q_PROPERTY(QString storageKey READ storageKey WRITE setStorageKey NOTIFY storageKeyChanged FINAL)
    // Fixed once loaded; default "" (the standard store).
    Q_PROPERTY(QString suite READ suite WRITE setSuite NOTIFY suiteChanged FINAL)
    Q_PROPERTY(QStringList pinned READ pinned WRITE setPinned NOTIFY pinnedChanged FINAL)
    // Sorted by code point.
    Q_PROPERTY(QStringList hidden READ hiddenList WRITE setHiddenList NOTIFY hiddenChanged FINAL)
    Q_PROPERTY(QStringList shown READ shownList WRITE setShownList NOTIFY shownChanged FINAL)
    Q_PROPERTY(QVariantMap routeChoice READ routeChoiceMap WRITE setRouteChoiceMap NOTIFY routeChoiceChanged FINAL)
    Q_PROPERTY(bool showOlder READ showOlder WRITE setShowOlder NOTIFY showOlderChanged FINAL)

public:
    // For QML: loads when complete.
    explicit ModelPickerPrefs(QObject* parent = nullptr);
    // Loaded from `defaults` at once.
    ModelPickerPrefs(const QString& storageKey, UserDefaults& defaults, QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString storageKey() const { return m_storageKey; }
    void setStorageKey(const QString& key);
    QString suite() const { return m_suite; }
    void setSuite(const QString& suite);

    QStringList pinned() const { return m_pinned; }
    void setPinned(const QStringList& pinned);
    const QSet<QString>& hidden() const { return m_hidden; }
    void setHidden(const QSet<QString>& hidden);
    const QSet<QString>& shown() const { return m_shown; }
    void setShown(const QSet<QString>& shown);
    const QMap<QString, QString>& routeChoice() const { return m_routeChoice; }
    void setRouteChoice(const QMap<QString, QString>& choice);
    bool showOlder() const { return m_showOlder; }
    void setShowOlder(bool on);

    QStringList hiddenList() const { return sortedByCodePoint(m_hidden); }
    void setHiddenList(const QStringList& ids) { setHidden(QSet<QString>(ids.begin(), ids.end())); }
    QStringList shownList() const { return sortedByCodePoint(m_shown); }
    void setShownList(const QStringList& ids) { setShown(QSet<QString>(ids.begin(), ids.end())); }
    QVariantMap routeChoiceMap() const;
    void setRouteChoiceMap(const QVariantMap& choice);

    // In-place changes (each saves once and notifies).
    void insertHidden(const QString& id);
    void removeHidden(const QString& id);
    void insertShown(const QString& id);
    void removeShown(const QString& id);
    // Sets the model's route; the model's own id removes its entry.
    Q_INVOKABLE void chooseRoute(const QString& modelId, const QString& routeId);

    bool isPinned(const PickerModel& model) const { return m_pinned.contains(model.id); }
    void togglePin(const PickerModel& model);
    bool isVisible(const PickerModel& model, const QSet<QString>& newest) const;
    void toggleVisibility(const PickerModel& model, const QSet<QString>& newest);
    QString wireID(const PickerModel& model) const;

    // Writes the stored form under the key.
    void save();
    // The stored form of the current values.
    QByteArray encoded() const;

    static QStringList sortedByCodePoint(const QSet<QString>& ids);

signals:
    void storageKeyChanged();
    void suiteChanged();
    void pinnedChanged();
    void hiddenChanged();
    void shownChanged();
    void routeChoiceChanged();
    void showOlderChanged();

private:
    void load();
    UserDefaults& store() const;

    QString m_storageKey;
    QString m_suite;
    QPointer<UserDefaults> m_defaults;
    bool m_loaded = false;
    QStringList m_pinned;
    QSet<QString> m_hidden;
    QSet<QString> m_shown;
    QMap<QString, QString> m_routeChoice;
    bool m_showOlder = false;
};

// A separate settings store on its own file beside the standard one
// ("<suite>.json"), made once per name; null when the file cannot be used.
UserDefaults* userDefaultsSuite(const QString& name);

}  // namespace orvia
