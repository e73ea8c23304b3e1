// Application start-up: the Qt application, the QML engine and the main window.
#pragma once

class QQmlApplicationEngine;

namespace kelvaro::app {

// The main window's QML, by its resource URL.
inline constexpr const char* kMainWindowUrl = "qrc:/qt/qml/Kelvaro/shell/Main.qml";

// Loads the main window into `engine`; false when it failed to load.
bool loadMainWindow(QQmlApplicationEngine& engine);

// Creates the application, shows the main window and runs the event loop.
int runApplication(int argc, char* argv[]);

}  // namespace kelvaro::app
