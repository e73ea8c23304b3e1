#include "storedvalues.h"

#include "userdefaults.h"

#include <QVariant>

namespace kelvaro::app {

qint64 storedInt(const QString& key, qint64 fallback) {
    const QVariant v = orvia::UserDefaults::standard().value(key);
    // The store keeps every integer as qint64; a double, text or Boolean is
    // another type.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong();
    return fallback;
}

bool storedBool(const QString& key, bool fallback) {
    const QVariant v = orvia::UserDefaults::standard().value(key);
    return v.typeId() == QMetaType::Bool ? v.toBool() : fallback;
}

}  // namespace kelvaro::app
