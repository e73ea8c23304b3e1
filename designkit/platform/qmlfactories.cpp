// The QML engine's side of the platform's singletons: their factories and
// the reader that unwraps script values for the settings store. Kept apart
// so that the platform library itself links no QML engine.
#include "appearance.h"
#include "kitclock.h"
#include "symbols.h"
#include "userdefaults.h"

#include <QJSEngine>
#include <QJSValue>

namespace orvia {
namespace {

// A script object or array passed from QML, as plain lists, maps and values.
QVariant plainScriptValue(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<QJSValue>()) return {};
    QVariant plain = value.value<QJSValue>().toVariant();
    // A reader answers plain values only, so the store's unwrapping ends.
    if (plain.metaType() == QMetaType::fromType<QJSValue>()) return {};
    return plain;
}

template <typename T>
T* sharedWithQml(T& object) {
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return &object;
}

// Installed whenever this file is linked, i.e. whenever the kit's QML types
// are registered, before any QML can hand the store a script value.
[[maybe_unused]] const bool readerInstalled = [] {
    UserDefaults::setScriptValueReader(&plainScriptValue);
    return true;
}();

}  // namespace

Appearance* Appearance::create(QQmlEngine*, QJSEngine*) { return sharedWithQml(instance()); }

KitClock* KitClock::create(QQmlEngine*, QJSEngine*) { return sharedWithQml(instance()); }

Symbols* Symbols::create(QQmlEngine*, QJSEngine*) { return sharedWithQml(instance()); }

UserDefaults* UserDefaults::create(QQmlEngine*, QJSEngine*) { return sharedWithQml(standard()); }

}  // namespace orvia
