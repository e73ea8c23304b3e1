// A backdrop's gradient, its hue drifting slowly (30 · sin(t · π / 6) + 10
// degrees): motion under glass without layout churn. With reduce motion it
// stands at t = 0 with no timeline.
import QtQuick
import Orvia.glass
import Orvia.wallpaper
import Orvia.ambient

LinearGradientFill {
    id: gradientView

    // Default OrviaBackdrop.Aurora.
    property int kind: OrviaBackdrop.Aurora
    // Default true; false shows the gradient unrotated.
    property bool animated: true
    readonly property real hue: animated ? Backdrops.hueDrift(clock.time) : 0

    colors: Backdrops.colors(kind, hue)
    start: Backdrops.start(kind)
    end: Backdrops.end(kind)

    FrameClock {
        id: clock
        running: !still && gradientView.animated && gradientView.visible
    }
}
