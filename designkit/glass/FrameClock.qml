// The time of the current frame for animated glass, in seconds since
// 2001-01-01 00:00 UTC as a double from the kit clock, at most 30 updates a
// second (frames in between are skipped). Stopped, and `time` frozen at 0,
// while `running` is false or reduce motion is on.
import QtQuick
import Orvia.platform

FrameAnimation {
    id: clock

    // Seconds since the reference date; 0 while still.
    property real time: 0
    // Updates per second at most; default 30.
    property real maxRate: 30
    readonly property bool still: Appearance.reduceMotion

    running: !still
    onStillChanged: if (still) time = 0
    onTriggered: {
        const t = KitClock.referenceSeconds()
        if (t - time >= 1 / maxRate || t < time)
            time = t
    }
    Component.onCompleted: if (!still) time = KitClock.referenceSeconds()
}
