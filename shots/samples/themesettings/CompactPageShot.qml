// The theme settings page in a narrow, width-clamped column, scrolling by
// itself, with Liquid Glass chosen so the glass controls show.
import QtQuick
import Orvia

Rectangle {
    id: root
    width: 380
    height: 1100
    color: AppTheme.windowBackground
    Component.onCompleted: {
        AppTheme.surfaceStyle = SurfaceStyle.LiquidGlass
        AppTheme.glassTintHex = "#5856D6"
    }

    ThemeSettingsView {
        anchors.fill: parent
        compactPickers: true
    }
}
