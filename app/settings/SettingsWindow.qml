// The one Settings window: a fixed 480 by 720 window holding the settings
// form, in the desktop's scheme unless the settings name one.
import QtQuick
import Kelvaro

SchemeWindow {
    id: window

    width: 480
    height: 720
    minimumWidth: 480
    maximumWidth: 480
    minimumHeight: 720
    maximumHeight: 720
    title: "Settings"
    scheme: WindowScheme.settingsScheme

    SettingsView {
        anchors.fill: parent
    }
}
