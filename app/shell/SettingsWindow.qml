// The one Settings window: a fixed 480 by 720 window holding the settings
// form, in the desktop's scheme unless the settings name one. Escape closes
// it unless a typed entry is not stored yet; Ctrl+Q quits.
import QtQuick
import Kelvaro.Widgets
import Kelvaro.Settings
import Kelvaro.Shell

SchemeWindow {
    id: window

    width: 480
    height: 720
    minimumWidth: 480
    maximumWidth: 480
    minimumHeight: 720
    maximumHeight: 720
    title: "Settings"
    scheme: WindowScheme.scheme

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Shell.quit()
    }
    // Escape reaches this scope from whatever control has the keyboard; an
    // open popup takes its own Escape first.
    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: event => {
            event.accepted = !view.hasUnsavedEntry
            if (event.accepted)
                window.close()
        }

        SettingsView {
            id: view
            objectName: "settingsView"
            anchors.fill: parent
        }
    }
}
