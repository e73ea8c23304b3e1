// Application start-up and its windows: main windows (as many as the user
// opens), the one Settings window and the About window.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QQuickWindow>

class QQmlApplicationEngine;
class QQmlEngine;
class QJSEngine;

namespace kelvaro::app {

// The windows' QML, by resource URL.
inline constexpr const char* kMainWindowUrl = "qrc:/qt/qml/Kelvaro/Shell/MainWindow.qml";
inline constexpr const char* kSettingsWindowUrl = "qrc:/qt/qml/Kelvaro/Shell/SettingsWindow.qml";
inline constexpr const char* kAboutWindowUrl = "qrc:/qt/qml/Kelvaro/Shell/AboutWindow.qml";

// Opens and tracks the program's windows. Closing the last main window ends
// the program, whatever other windows are open.
class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int mainWindowCount READ mainWindowCount NOTIFY mainWindowCountChanged FINAL)

public:
    static Shell& instance();
    static Shell* create(QQmlEngine*, QJSEngine*);

    // The engine new windows are made in.
    void setEngine(QQmlEngine* engine);
    // Tracks a main window made elsewhere (the first one).
    void adoptMainWindow(QQuickWindow* window);
    int mainWindowCount() const { return int(m_mainWindows.size()); }
    QQuickWindow* settingsWindow() const { return m_settings; }

    // A new main window with its own screen models.
    Q_INVOKABLE void newWindow();
    // Shows the Settings window, raising it when it is already open.
    Q_INVOKABLE void showSettings();
    Q_INVOKABLE void showAbout();
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void openUrl(const QUrl& url);
    // Ends the program (emits quitRequested first).
    Q_INVOKABLE void quit();

signals:
    void mainWindowCountChanged();
    // Quit was asked for, from a menu or Ctrl+Q.
    void quitRequested();

private:
    explicit Shell(QObject* parent);
    QQuickWindow* makeWindow(const char* url);
    void showUpdateOutcome(const QString& message, const QUrl& page);

    QPointer<QQmlEngine> m_engine;
    QList<QPointer<QQuickWindow>> m_mainWindows;
    QPointer<QQuickWindow> m_settings;
    QPointer<QQuickWindow> m_about;
    bool m_updateWired = false;
};

// Loads the first main window into `engine`; false when it failed to load.
bool loadMainWindow(QQmlApplicationEngine& engine);

// Creates the application, shows the main window and runs the event loop.
int runApplication(int argc, char* argv[]);

}  // namespace kelvaro::app
