// What a window is painted on, behind all its content: glass (the window
// colour strongly tinted over a transparent window where the desktop
// composites, else that colour opaque), the solid window colour, or the
// instruments' navy. Sets its window's own colour to match; switches live.
import QtQuick
import Orvia.platform
import Kelvaro.Widgets

Rectangle {
    id: glass

    // The stored surface: 0 glass (the default), 1 solid, 2 instrument
    // (WindowSurface.styles() lists them with their titles).
    property int style: 0
    readonly property bool dark: glass.Environment.colorScheme === "dark"

    color: WindowSurface.fill(style, dark)

    readonly property bool blurs: style === 0 && WindowSurface.compositing && Window.window !== null

    onBlursChanged: WindowSurface.setBlurBehind(glass.Window.window, glass.blurs)
    Component.onCompleted: if (glass.blurs) WindowSurface.setBlurBehind(glass.Window.window, true)

    Binding {
        target: glass.Window.window
        when: glass.Window.window !== null
        property: "color"
        value: WindowSurface.windowColor(glass.style, glass.dark)
    }
}
