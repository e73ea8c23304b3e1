// A labelled slider bound to one number, showing its value through a
// printf-style format with one floating conversion ("%g" otherwise).
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.charts

Column {
    id: dial

    // Default "".
    property string label: ""
    // The number the slider edits; default 0.
    property real value: 0
    // Default 0…1.
    property real from: 0
    property real to: 1
    // 0 (default): continuous.
    property real step: 0
    // Default "%.2f".
    property string format: "%.2f"

    spacing: 2

    Item {
        width: dial.width
        height: Math.max(name.implicitHeight, shown.implicitHeight)
        Text {
            id: name
            anchors.verticalCenter: parent.verticalCenter
            text: dial.label
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.callout
            color: dial.ForegroundStyle.primary
        }
        Text {
            id: shown
            objectName: "benchDial.value"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Bench.format(dial.format, dial.value)
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.family: "monospace"
            color: dial.ForegroundStyle.secondary
        }
    }
    Slider {
        objectName: "benchDial.slider"
        width: dial.width
        from: dial.from
        to: dial.to
        stepSize: dial.step
        snapMode: dial.step > 0 ? Slider.SnapAlways : Slider.NoSnap
        value: dial.value
        onMoved: dial.value = value
    }
}
