// A slider for a fraction 0…1 that shows the colour it tunes through
// clear glass: a gradient fill grows in a clear-glass track, strongest
// at the thumb; in "glow" mode a blurred glow blooms behind the track at
// 0.75 × the value (not with reduce transparency). The thumb's centre
// follows the finger; a tap jumps. The slider keeps no value: it shows
// `value` (drawn clamped, never corrected) and reports `moved`, which the
// owner stores.
//   GlassRevealSlider { mode: "tint"; color: "teal"; value: store.strength
//                       onMoved: v => store.strength = v }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile
import Orvia.themesettings

Item {
    id: slider

    property real value: 0
    // "tint" (default) or "glow".
    property string mode: "tint"
    property color color: "teal"
    // Default: the kit's reduce-transparency switch.
    property bool reduceTransparency: Appearance.reduceTransparency

    readonly property real drawnValue: value > 0 ? Math.min(value, 1) : 0
    readonly property real travel: ThemeSettings.revealTravel(width, height)
    readonly property bool glowShown: mode === "glow" && !reduceTransparency

    // A drag, tap or accessibility step asks for this value.
    signal moved(real value)

    implicitWidth: 280
    implicitHeight: 46
    containmentMask: HitShape { target: slider; shape: "capsule" }
    Accessible.role: Accessible.Slider
    Accessible.description: MobileGlass.percentText(value)
    Accessible.onIncreaseAction: slider.moved(ThemeSettings.revealIncrement(slider.value))
    Accessible.onDecreaseAction: slider.moved(ThemeSettings.revealDecrement(slider.value))

    // The glow: the capsule blurred by 20, drawn past the slider's edges by
    // the kit's own Gaussian. (Qt5Compat's FastBlur draws the same, but the
    // Debian package of its module lacks the private module's type file, so
    // the QML linter rejects its import.)
    SoftShape {
        objectName: "glow"
        anchors.fill: parent
        visible: slider.glowShown
        shape: "capsule"
        blur: 20
        color: slider.color
        opacity: 0.75 * slider.drawnValue
    }
    // The frost samples the stage behind the slider, so the fill lies on it
    // to show through.
    LiquidGlass {
        objectName: "track"
        anchors.fill: parent
        variant: OrviaGlassVariant.Clear
        shape: "capsule"
    }
    Rectangle {
        objectName: "fill"
        width: slider.height + slider.travel * slider.drawnValue
        height: slider.height
        radius: height / 2
        antialiasing: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Glass.opacity(slider.color, 0.12 + 0.28 * slider.drawnValue) }
            GradientStop { position: 1; color: Glass.opacity(slider.color, 0.55 + 0.40 * slider.drawnValue) }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.18)
        antialiasing: true
    }
    RevealThumb {
        objectName: "thumb"
        x: slider.travel * slider.drawnValue
        width: slider.height
        height: slider.height
    }
    DragHandler {
        id: drag
        target: null
        dragThreshold: 0
        onCentroidChanged: if (active) slider.moved(ThemeSettings.revealValueAt(centroid.position.x, slider.width, slider.height))
    }
    TapHandler {
        onPressedChanged: if (pressed) slider.moved(ThemeSettings.revealValueAt(point.position.x, slider.width, slider.height))
    }
}
