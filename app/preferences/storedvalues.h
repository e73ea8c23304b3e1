// Typed reads of single stored settings, for every window that follows one.
#pragma once

#include <QString>

namespace kelvaro::app {

// Reads a stored integer or Boolean setting: the default when the key is
// absent or holds another type.
qint64 storedInt(const QString& key, qint64 fallback);
bool storedBool(const QString& key, bool fallback);

}  // namespace kelvaro::app
