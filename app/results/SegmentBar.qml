// A row of 24 LED cells, lit from the left for a value in 0…1.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia

Item {
    id: bar

    property real value: 0
    property color tint: "#ffc233"
    readonly property int segments: 24
    readonly property int lit: Math.round(Math.max(0, Math.min(1, value)) * segments)

    Row {
        anchors.fill: parent
        spacing: 1.5

        Repeater {
            model: bar.segments
            delegate: Rectangle {
                required property int index
                width: (bar.width - (bar.segments - 1) * 1.5) / bar.segments
                height: bar.height
                radius: 1
                color: index < bar.lit ? bar.tint
                                       : Qt.rgba(bar.tint.r, bar.tint.g, bar.tint.b,
                                                 Environment.colorScheme === "dark" ? 0.14 : 0.18)
            }
        }
    }
}
