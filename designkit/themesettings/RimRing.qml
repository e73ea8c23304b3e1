pragma ComponentBehavior: Bound
// A 1.5-point ring inside a circle, white 0.7 at the top fading to 0.18 at
// the bottom: two half-height rings cross-faded by clipping.
import QtQuick

Item {
    id: rim

    Repeater {
        model: 6
        delegate: Item {
            id: band
            required property int index
            y: rim.height * index / 6
            width: rim.width
            height: rim.height / 6 + 0.5
            clip: true
            Rectangle {
                y: -band.y
                width: rim.width
                height: rim.height
                radius: width / 2
                antialiasing: true
                color: "transparent"
                border.width: 1.5
                border.color: Qt.rgba(1, 1, 1, 0.7 - (0.7 - 0.18) * (band.index + 0.5) / 6)
            }
        }
    }
}
