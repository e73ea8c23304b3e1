// The theme settings page as a full page: the theme studio, every feature.
import QtQuick
import Orvia

Rectangle {
    width: 1100
    height: 760
    color: AppTheme.windowBackground

    ThemeSettingsView {
        anchors.fill: parent
    }
}
