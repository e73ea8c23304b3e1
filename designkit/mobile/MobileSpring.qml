// A named spring of the phone-style controls as a number animation:
// (response, damping fraction) through the kit's Motion curves. With reduce
// motion the change is immediate.
//   Behavior on opacity { MobileSpring { response: 0.5; dampingFraction: 0.85 } }
import QtQuick
import Orvia.platform

NumberAnimation {
    // Seconds; default 0.5.
    property real response: 0.5
    // Default 0.85.
    property real dampingFraction: 0.85

    duration: Appearance.reduceMotion ? 0 : Motion.springDuration(response, dampingFraction)
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.springCurve(response, dampingFraction)
}
