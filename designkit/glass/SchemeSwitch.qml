// A plain on/off switch drawn in the colours of its own colour scheme (the
// environment's), not the window's palette: in a light sheet inside a dark
// window, or a preview switched to the other scheme, it still matches what
// is around it.
//   SchemeSwitch { text: qsTr("Customize"); checked: page.editing }
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme

Switch {
    id: control

    readonly property bool dark: control.Environment.colorScheme === "dark"

    palette.text: control.ForegroundStyle.primary
    palette.windowText: control.ForegroundStyle.primary
    palette.buttonText: control.ForegroundStyle.primary
    palette.window: control.dark ? "#1e1e1e" : "#ececec"
    palette.base: control.dark ? "#2a2a2c" : "#ffffff"
    palette.button: control.dark ? "#3a3a3c" : "#fbfbfd"
    palette.mid: control.dark ? "#48484a" : "#c7c7cc"
    palette.light: control.dark ? "#505053" : "#ffffff"
    palette.dark: control.dark ? "#101012" : "#a1a1a6"
    palette.midlight: control.dark ? "#3a3a3c" : "#e5e5ea"
    palette.highlight: AppTheme.accent
}
