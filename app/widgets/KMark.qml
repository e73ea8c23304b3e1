// The logo mark: the K twice in the accent colour, a faint copy up and to
// the right behind a solid one.
import QtQuick
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

Item {
    id: mark

    // Side of the square; default 40.
    property real size: 40
    readonly property bool dark: mark.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    KShape {
        width: mark.size
        height: mark.size
        x: 0.1 * mark.size
        y: -0.1 * mark.size
        color: AppColors.faded(mark.accent, 0.35)
    }
    KShape {
        width: mark.size
        height: mark.size
        x: -0.04 * mark.size
        y: 0.04 * mark.size
        color: mark.accent
    }
}
