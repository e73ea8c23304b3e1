// A window of the program in a given colour scheme, with its Controls
// palette and the accent; its content puts a WindowGlass behind itself.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Kelvaro.Preferences

ApplicationWindow {
    id: window

    // "light" or "dark"; written into the environment of everything inside.
    property string scheme: "dark"
    // Default: the application's accent for the scheme.
    property color accent: scheme === "dark" ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property bool dark: scheme === "dark"
    // The opaque window colour of the scheme.
    readonly property color solidColor: dark ? "#1e1e1e" : "#ececec"
    Environment.colorScheme: scheme

    palette.window: solidColor
    palette.active.windowText: dark ? "#f2f2f2" : "#1d1d1f"
    palette.inactive.windowText: dark ? "#f2f2f2" : "#1d1d1f"
    palette.base: dark ? "#2a2a2c" : "#ffffff"
    palette.alternateBase: dark ? "#323235" : "#f4f4f6"
    palette.active.text: dark ? "#f2f2f2" : "#1d1d1f"
    palette.inactive.text: dark ? "#f2f2f2" : "#1d1d1f"
    palette.button: dark ? "#3a3a3c" : "#fbfbfd"
    palette.active.buttonText: dark ? "#f2f2f2" : "#1d1d1f"
    palette.inactive.buttonText: dark ? "#f2f2f2" : "#1d1d1f"
    palette.placeholderText: dark ? "#8e8e93" : "#8a8a8e"
    palette.mid: dark ? "#48484a" : "#c7c7cc"
    palette.light: dark ? "#505053" : "#ffffff"
    palette.dark: dark ? "#101012" : "#a1a1a6"
    palette.highlight: accent
    palette.highlightedText: dark ? "#000000" : "#ffffff"
    palette.toolTipBase: dark ? "#3a3a3c" : "#ffffff"
    palette.toolTipText: dark ? "#f2f2f2" : "#1d1d1f"
    // A disabled control fades. (The text colours are set per group: a
    // colour set for all groups would also cover the disabled one.)
    palette.disabled.windowText: dark ? "#6e6e73" : "#a1a1a6"
    palette.disabled.text: dark ? "#6e6e73" : "#a1a1a6"
    palette.disabled.buttonText: dark ? "#6e6e73" : "#a1a1a6"
}
