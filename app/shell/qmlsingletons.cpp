// The QML engine's factories of the core's singletons: each gives the one
// shared instance, which C++ keeps.
#include "protectedfolders.h"
#include "themestore.h"

#include <QJSEngine>

namespace kelvaro::app {

ProtectedFolders* ProtectedFolders::create(QQmlEngine*, QJSEngine*) {
    ProtectedFolders* p = &shared();
    QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
    return p;
}

ThemeStore* ThemeStore::create(QQmlEngine*, QJSEngine*) {
    ThemeStore* s = &shared();
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

}  // namespace kelvaro::app
