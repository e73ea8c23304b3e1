// Typed, persistent settings: one store per user, shared by every window,
// with a change signal per key.
#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;
class QSettings;
class QTimer;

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
// Writes are saved atomically through QSettings. Writes made on the store's
// own thread are saved together: saveDelayMs after the last of a burst, and
// at most saveMaxDelayMs after the first (a dragged slider writes every
// frame, and one save costs about a frame); also when the store is destroyed
// or pointed at another file, when the application quits, and on flush().
// Writes from other threads are saved at once. A file that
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

    // Saves the writes still waiting, now.
    void flush();
    static constexpr int saveDelayMs = 300;
    static constexpr int saveMaxDelayMs = 1000;

    // The value converted to the form the store keeps (see the list above),
    // or an invalid QVariant when the type cannot be stored.
    static QVariant normalized(const QVariant& value);
    // QML hands a script object or array to setValue wrapped in a type of the
    // QML engine's own. The kit's QML part installs the reader that unwraps
    // it into plain values (an invalid QVariant for anything else), so this
    // store needs no script engine. Without a reader such values are refused.
    using ScriptValueReader = QVariant (*)(const QVariant& value);
    static void setScriptValueReader(ScriptValueReader reader);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSettings& settingsLocked() const;
    void openLocked(const QString& path) const;
    // After a write: leaves it for the save timer when made on the store's
    // thread, which its QSettings lives in too (true; call saveSoon() once
    // unlocked), else saves now (false).
    bool savedOrWaitingLocked();
    void saveSoon();

    mutable QMutex m_mutex;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_path;
    QTimer* m_saveTimer;
    QElapsedTimer m_firstUnsaved;
    bool m_unsaved = false;
};

}  // namespace orvia
