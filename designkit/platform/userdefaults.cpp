#include "userdefaults.h"

#include "settingsformat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace orvia {
namespace {

// Constant-initialised, so a reader installed while other files are
// initialised is never overwritten.
std::atomic<UserDefaults::ScriptValueReader> scriptValueReader{nullptr};

QString defaultStorageFile() {
    QString org = QCoreApplication::organizationName();
    QString app = QCoreApplication::applicationName();
    if (org.isEmpty()) org = QStringLiteral("kelvaro");
    if (app.isEmpty()) app = QStringLiteral("kelvaro");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + org + u'/' + app +
           QStringLiteral(".json");
}

QVariantMap snapshot(QSettings& s) {
    QVariantMap all;
    const QStringList keys = s.allKeys();
    for (const QString& k : keys) all.insert(k, s.value(k));
    return all;
}

void flushStandard() { UserDefaults::standard().flush(); }

}  // namespace

UserDefaults::UserDefaults(QObject* parent) : QObject(parent), m_saveTimer(new QTimer(this)) {
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer, &QTimer::timeout, this, &UserDefaults::flush);
}

UserDefaults::~UserDefaults() { flush(); }

UserDefaults& UserDefaults::standard() {
    static UserDefaults* instance = [] {
        auto* d = new UserDefaults(nullptr);
        // The shared store lives as long as the process: save what waits
        // when the application quits, and when it is torn down.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, d, &UserDefaults::flush);
        qAddPostRoutine(flushStandard);
        return d;
    }();
    return *instance;
}

void UserDefaults::openLocked(const QString& path) const {
    m_path = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_settings = std::make_unique<QSettings>(path, detail::settingsJsonFormat());
    if (m_settings->status() == QSettings::FormatError) {
        // QSettings never writes over a file it could not parse, which would
        // leave every later change unsaved. Keep the bad file aside instead.
        m_settings.reset();
        const QString aside = path + QStringLiteral(".corrupt");
        QFile::remove(aside);
        QFile::rename(path, aside);
        m_settings = std::make_unique<QSettings>(path, detail::settingsJsonFormat());
    }
    // QSettings saves itself on the event loop's next turn after each
    // change; on this thread the store's own timer saves instead.
    if (QThread::currentThread() == thread()) m_settings->installEventFilter(const_cast<UserDefaults*>(this));
}

bool UserDefaults::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && qobject_cast<QSettings*>(watched)) return true;
    return QObject::eventFilter(watched, event);
}

bool UserDefaults::savedOrWaitingLocked() {
    const bool waits = QThread::currentThread() == thread() && m_settings->thread() == thread() &&
                       QCoreApplication::instance();
    if (waits) {
        m_unsaved = true;
    } else {
        m_settings->sync();
        m_unsaved = false;
    }
    return waits;
}

void UserDefaults::saveSoon() {
    if (!m_saveTimer->isActive()) m_firstUnsaved.start();
    const qint64 left = saveMaxDelayMs - m_firstUnsaved.elapsed();
    m_saveTimer->start(int(std::clamp<qint64>(left, 0, saveDelayMs)));
}

void UserDefaults::flush() {
    QMutexLocker lock(&m_mutex);
    if (!m_unsaved) return;
    m_unsaved = false;
    if (m_settings) m_settings->sync();
}

QSettings& UserDefaults::settingsLocked() const {
    if (!m_settings) openLocked(m_path.isEmpty() ? defaultStorageFile() : m_path);
    return *m_settings;
}

void UserDefaults::setStorageFile(const QString& path) {
    QVariantMap before;
    QVariantMap after;
    {
        QMutexLocker lock(&m_mutex);
        if (m_settings) {
            m_settings->sync();
            m_unsaved = false;
            before = snapshot(*m_settings);
            m_settings.reset();
        }
        openLocked(path);
        after = snapshot(*m_settings);
    }
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()) || !sameValue(it.value(), after.value(it.key()))) changed.append(it.key());
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key())) changed.append(it.key());
    for (const QString& k : changed) emit valueChanged(k);
}

QString UserDefaults::storageFile() const {
    QMutexLocker lock(&m_mutex);
    settingsLocked();
    return m_path;
}

bool UserDefaults::contains(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return settingsLocked().contains(key);
}

QVariant UserDefaults::value(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return settingsLocked().value(key);
}

QStringList UserDefaults::keys() const {
    QMutexLocker lock(&m_mutex);
    return settingsLocked().allKeys();
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
    // QML's null and undefined, like a cleared optional, mean "no value".
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr) {
        remove(key);
        return;
    }
    const QVariant stored = normalized(value);
    if (!stored.isValid()) return;
    bool waits = false;
    {
        QMutexLocker lock(&m_mutex);
        QSettings& s = settingsLocked();
        if (s.contains(key) && sameValue(s.value(key), stored)) return;
        s.setValue(key, stored);
        waits = savedOrWaitingLocked();
    }
    if (waits) saveSoon();
    emit valueChanged(key);
}

void UserDefaults::remove(const QString& key) {
    bool waits = false;
    {
        QMutexLocker lock(&m_mutex);
        QSettings& s = settingsLocked();
        if (!s.contains(key)) return;
        s.remove(key);
        waits = savedOrWaitingLocked();
    }
    if (waits) saveSoon();
    emit valueChanged(key);
}

void UserDefaults::setScriptValueReader(ScriptValueReader reader) {
    scriptValueReader.store(reader, std::memory_order_release);
}

QVariant UserDefaults::normalized(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return QVariant(value.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::UInt: return QVariant(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        if (u > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) return {};
        return QVariant(static_cast<qint64>(u));
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        // JSON has no NaN or infinity: refuse them rather than lose the key.
        const double d = value.toDouble();
        if (!std::isfinite(d)) return {};
        return QVariant(d);
    }
    case QMetaType::QString: return QVariant(value.toString());
    case QMetaType::QByteArray: return QVariant(value.toByteArray());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid()) return {};
        return QVariant(QDateTime::fromMSecsSinceEpoch(dt.toMSecsSinceEpoch(), Qt::UTC));
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList out;
        const QVariantList in = value.toList();
        for (const QVariant& item : in) {
            QVariant n = normalized(item);
            if (!n.isValid()) return {};
            out.append(n);
        }
        return QVariant(out);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap out;
        const QVariantMap in = value.toMap();
        for (auto it = in.begin(); it != in.end(); ++it) {
            QVariant n = normalized(it.value());
            if (!n.isValid()) return {};
            out.insert(it.key(), n);
        }
        return QVariant(out);
    }
    default:
        if (const ScriptValueReader reader = scriptValueReader.load(std::memory_order_acquire)) {
            const QVariant plain = reader(value);
            if (plain.isValid()) return normalized(plain);
        }
        return {};
    }
}

bool UserDefaults::sameValue(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId()) return false;
    switch (a.typeId()) {
    case QMetaType::QVariantList: {
        const QVariantList la = a.toList();
        const QVariantList lb = b.toList();
        if (la.size() != lb.size()) return false;
        for (qsizetype i = 0; i < la.size(); ++i)
            if (!sameValue(la[i], lb[i])) return false;
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap ma = a.toMap();
        const QVariantMap mb = b.toMap();
        if (ma.size() != mb.size()) return false;
        for (auto it = ma.begin(); it != ma.end(); ++it) {
            auto other = mb.find(it.key());
            if (other == mb.end() || !sameValue(it.value(), other.value())) return false;
        }
        return true;
    }
    default: return a == b;
    }
}

}  // namespace orvia
