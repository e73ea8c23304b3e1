// A main window: the tabs of the working screens under the desktop's title
// bar, with the program's menus.
import QtQuick
import QtQuick.Controls
import Kelvaro.Widgets
import Kelvaro.Shell

SchemeWindow {
    id: window

    width: 1100
    height: 750
    minimumWidth: 900
    minimumHeight: 650
    visible: true
    title: "kelvaro"
    scheme: WindowScheme.scheme

    // The one owner of each shortcut in this window; the menu button's items
    // only show them.
    Action {
        id: settingsAction
        text: "Settings…"
        shortcut: "Ctrl+,"
        onTriggered: Shell.showSettings()
    }
    Action {
        id: quitAction
        text: "Quit"
        onTriggered: Shell.quit()
    }
    // Quit is reached from an open sheet too: a modal popup holds back the
    // window's own shortcuts, so this one is the application's, armed only
    // while this window is the active one (one owner of the keys at a time).
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        enabled: window.active
        onActivated: quitAction.trigger()
    }
    Action {
        id: newWindowAction
        text: "New Window"
        shortcut: "Ctrl+N"
        onTriggered: Shell.newWindow()
    }

    menuBar: MenuBar {
        Menu {
            title: "kelvaro"
            MenuItem {
                text: "About kelvaro"
                onTriggered: Shell.showAbout()
            }
            MenuItem {
                text: "Check for Updates…"
                enabled: Updater.canCheckForUpdates
                onTriggered: Shell.checkForUpdates()
            }
            MenuSeparator {}
            ShortcutMenuItem {
                action: settingsAction
                shortcutText: "Ctrl+,"
            }
            MenuSeparator {}
            ShortcutMenuItem {
                action: quitAction
                shortcutText: "Ctrl+Q"
            }
        }
        Menu {
            title: "Window"
            ShortcutMenuItem {
                action: newWindowAction
                shortcutText: "Ctrl+N"
            }
            MenuItem {
                text: "Close Window"
                onTriggered: window.close()
            }
        }
        Menu {
            title: "Help"
            MenuItem {
                text: "kelvaro Support"
                onTriggered: Shell.openUrl(About.supportUrl)
            }
            MenuItem {
                text: "Privacy Policy"
                onTriggered: Shell.openUrl(About.privacyUrl)
            }
        }
    }

    ContentView {
        anchors.fill: parent
        accent: window.accent
    }
}
