// A base and gain pair edited with two sliders, shown as the formula
// "base + gain·b".
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.charts

Column {
    id: dial

    // Default "".
    property string label: ""
    // Defaults 0 and 1.
    property real base: 0
    property real gain: 1
    // Defaults 0…1 and 0…2.
    property real baseFrom: 0
    property real baseTo: 1
    property real gainFrom: 0
    property real gainTo: 2

    spacing: 2

    Item {
        width: dial.width
        height: Math.max(name.implicitHeight, formula.implicitHeight)
        Text {
            id: name
            anchors.verticalCenter: parent.verticalCenter
            text: dial.label
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.callout
            color: dial.ForegroundStyle.primary
        }
        Text {
            id: formula
            objectName: "benchCurve.formula"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Bench.curveFormula(dial.base, dial.gain)
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.family: "monospace"
            color: dial.ForegroundStyle.secondary
        }
    }
    Row {
        spacing: 6
        Text {
            width: 30
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: "base"
            font.pixelSize: 10
            color: dial.ForegroundStyle.tertiary
        }
        Slider {
            objectName: "benchCurve.base"
            width: dial.width - 36
            from: dial.baseFrom
            to: dial.baseTo
            value: dial.base
            onMoved: dial.base = value
        }
    }
    Row {
        spacing: 6
        Text {
            width: 30
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: "gain"
            font.pixelSize: 10
            color: dial.ForegroundStyle.tertiary
        }
        Slider {
            objectName: "benchCurve.gain"
            width: dial.width - 36
            from: dial.gainFrom
            to: dial.gainTo
            value: dial.gain
            onMoved: dial.gain = value
        }
    }
}
