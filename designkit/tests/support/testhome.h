// Points HOME and the XDG folders at a fresh temporary folder before main()
// runs, so no test reads or writes the user's own settings, cache, data or
// Trash. testhome.cpp does it in every program that
// kelvaro_use_temporary_home() sets up; include this header for the helpers.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#if __has_include(<QtTest/qtestcase.h>)
#include <QtTest/qtestcase.h>
#define KELVARO_TESTHOME_HAS_QTEST 1
#endif

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvia::test {

// Removed at exit by its bytes: tests leave file names that are not valid
// UTF-8 (in the Trash, say), which QDir::removeRecursively cannot remove.
struct TemporaryHome {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/kelvaro-test-home-XXXXXX")};
    TemporaryHome() { dir.setAutoRemove(false); }
    ~TemporaryHome() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(dir.path().toLocal8Bit().toStdString()), ignored);
    }
};

inline QTemporaryDir& temporaryHome() {
    static TemporaryHome home;
    return home.dir;
}

// A template for a test's own QTemporaryDir inside the run's home. The shared
// settings store saves once more as the application object goes away, after
// a test object's folders are gone, and would make its folder again; inside
// the home, that folder goes with the home at exit.
inline QString folderTemplate() { return temporaryHome().path() + QStringLiteral("/test-XXXXXX"); }

inline bool isolateUserFolders() {
    const QByteArray home = temporaryHome().path().toLocal8Bit();
    struct Folder {
        const char* variable;
        const char* below;
    };
    static constexpr Folder folders[] = {
        {"XDG_CONFIG_HOME", "/.config"},     {"XDG_CACHE_HOME", "/.cache"}, {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_STATE_HOME", "/.local/state"}, {"XDG_RUNTIME_DIR", "/run"},
    };
    ::setenv("HOME", home.constData(), 1);
    for (const Folder& f : folders) {
        const QByteArray path = home + f.below;
        QDir().mkpath(QString::fromLocal8Bit(path));
        ::setenv(f.variable, path.constData(), 1);
    }
    QFile::setPermissions(QString::fromLocal8Bit(home + "/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

#ifdef KELVARO_TESTHOME_HAS_QTEST
// A QML warning (a file:line message, a component that cannot be made, a
// failed load) fails the running test function. Call it in init().
inline void failOnQmlWarnings() {
    static const QRegularExpression qml(
        QStringLiteral("^(qrc:|file:|<Unknown File>|QQmlComponent|QQmlApplicationEngine|QQuickView|Qt Quick)"));
    QTest::failOnWarning(qml);
}
#endif

}  // namespace orvia::test
