// Material plus a panel style's tint in a rounded shape (themedGlass): the
// tint at alpha (1 − opacity) × 0.5 + 0.45 when it parses, otherwise the
// window background at alpha 1 − opacity.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: glass

    // The style painted; default: the shared theme's sidebar style.
    property panelStyle style: AppTheme.sidebar
    // Corner radius of the shape; default 0 (a rectangle).
    property real radius: 0
    property bool dark: Environment.colorScheme === "dark"
    readonly property color windowColor: AppTheme.role(ColorToken.Background, dark)

    ThemeMaterial {
        anchors.fill: parent
        radius: glass.radius
        kind: "ultraThin"
        dark: glass.dark
    }
    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        radius: glass.radius
        antialiasing: true
        color: glass.style.tintParses
               ? Qt.rgba(glass.style.tintColor.r, glass.style.tintColor.g,
                         glass.style.tintColor.b, AppTheme.tintAlpha(glass.style.opacity))
               : Qt.rgba(glass.windowColor.r, glass.windowColor.g, glass.windowColor.b,
                         1 - glass.style.opacity)
    }
}
