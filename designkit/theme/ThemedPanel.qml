// Tinted glass behind a panel (themedPanel), only when the style's tint
// parses; with no tint it draws nothing at all.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: panel

    // The style painted; default: the shared theme's sidebar style.
    property panelStyle style: AppTheme.sidebar
    property bool dark: Environment.colorScheme === "dark"

    visible: style.tintParses

    ThemeMaterial {
        anchors.fill: parent
        radius: 0
        kind: "ultraThin"
        dark: panel.dark
    }
    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: Qt.rgba(panel.style.tintColor.r, panel.style.tintColor.g,
                       panel.style.tintColor.b, AppTheme.tintAlpha(panel.style.opacity))
    }
}
