// Typed, persistent settings: one store per user, shared by every window,
// with a change signal per key.
#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;
class QSettings;

namespace orvia {

// Settings over QSettings with a JSON file format of our own, because Qt's
// INI backend turns every value into text on Linux and the loaders that read
// these settings depend on the stored type.
//
// Types that survive a restart: bool, integers (read back as qint64), double,
// QString, QByteArray, QDateTime (UTC milliseconds), QVariantList and
// QVariantMap (nested freely). A value of any other type is refused and
// leaves the key as it was. An absent key reads as an invalid QVariant; a
// stored empty text, list or map reads back as that empty value.
//
// The default file is <config folder>/<organisation>/<application>.json.
// Every write is saved at once (atomically, through QSettings). A file that
// cannot be parsed is kept beside the store as "<file>.corrupt" and the store
// starts empty, so one bad byte never blocks saving again.
//
// Thread rule: any thread may read or write; valueChanged is emitted on the
// thread that made the change (queued connections deliver it elsewhere).
class UserDefaults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static UserDefaults& standard();
    static UserDefaults* create(QQmlEngine*, QJSEngine*);

    // Points the store at another file (tests use a temporary folder) and
    // reloads from it. valueChanged is emitted for every key whose value
    // differs between the old and the new file.
    void setStorageFile(const QString& path);
    QString storageFile() const;

    Q_INVOKABLE bool contains(const QString& key) const;
    Q_INVOKABLE QVariant value(const QString& key) const;
    // An invalid (or null) value removes the key. Emits valueChanged only when
    // the stored value or its type changes.
    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);
    Q_INVOKABLE void remove(const QString& key);
    Q_INVOKABLE QStringList keys() const;

    // The value converted to the form the store keeps (see the list above),
    // or an invalid QVariant when the type cannot be stored.
    static QVariant normalized(const QVariant& value);
    // Equal values of equal types, nested containers included (QVariant's
    // own == calls 1 and 1.0 equal).
    static bool sameValue(const QVariant& a, const QVariant& b);

    // A separate store (tests use one to stand for the next start of the
    // program). No default argument on purpose: Qt 6.4 builds a QML
    // singleton with the default constructor when there is one, and QML must
    // get standard() through create().
    explicit UserDefaults(QObject* parent);
    ~UserDefaults() override;

signals:
    void valueChanged(const QString& key);

private:
    QSettings& settingsLocked() const;
    void openLocked(const QString& path) const;

    mutable QMutex m_mutex;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_path;
};

}  // namespace orvia
