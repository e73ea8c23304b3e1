// A window of the program in a given colour scheme: its Controls palette,
// the accent, the surface colour behind its content and, for see-through
// glass, the blur-behind request.
import QtQuick
import QtQuick.Controls
import Orvia
import Kelvaro

ApplicationWindow {
    id: window

    // "light" or "dark"; written into the environment of everything inside.
    property string scheme: "dark"
    // The window surface: 0 glass, 1 solid, 2 instrument.
    property int surface: WindowScheme.surface
    // Default: the application's accent for the scheme.
    property color accent: scheme === "dark" ? "#63e6e2" : "#00c7be"
    readonly property bool dark: scheme === "dark"
    // The opaque window colour of the scheme.
    readonly property color solidColor: dark ? "#1e1e1e" : "#ececec"
    // Glass over a compositor lets the desktop through; elsewhere the glass
    // tint is drawn opaque.
    readonly property bool seeThrough: surface === 0 && DesktopCompositing.active

    function applyBlur() {
        DesktopCompositing.setBlurBehind(window, window.seeThrough);
    }

    Environment.colorScheme: scheme
    color: surface === 2 ? "#0a0f24" : surface === 1 ? solidColor : seeThrough ? "transparent" : (dark ? "#26272b" : "#e4e5e9")

    palette.window: solidColor
    palette.windowText: dark ? "#f2f2f2" : "#1d1d1f"
    palette.base: dark ? "#2a2a2c" : "#ffffff"
    palette.alternateBase: dark ? "#323235" : "#f4f4f6"
    palette.text: dark ? "#f2f2f2" : "#1d1d1f"
    palette.button: dark ? "#3a3a3c" : "#fbfbfd"
    palette.buttonText: dark ? "#f2f2f2" : "#1d1d1f"
    palette.placeholderText: dark ? "#8e8e93" : "#8a8a8e"
    palette.mid: dark ? "#48484a" : "#c7c7cc"
    palette.light: dark ? "#505053" : "#ffffff"
    palette.dark: dark ? "#101012" : "#a1a1a6"
    palette.highlight: accent
    palette.highlightedText: dark ? "#000000" : "#ffffff"
    palette.toolTipBase: dark ? "#3a3a3c" : "#ffffff"
    palette.toolTipText: dark ? "#f2f2f2" : "#1d1d1f"

    onSeeThroughChanged: applyBlur()
    Component.onCompleted: applyBlur()
}
