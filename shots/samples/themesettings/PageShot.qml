// The theme settings page embedded in a host's settings pane, with the preview.
import QtQuick
import Orvia

Rectangle {
    id: root
    width: 700
    height: 1620
    color: AppTheme.windowBackground

    ThemeSettingsView {
        x: 30
        y: 30
        width: root.width - 60
        embedded: true
    }
}
