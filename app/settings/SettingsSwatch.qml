// One accent of the Settings window: a coloured dot, ringed when it is the
// current accent; the system accent is drawn as a colour wheel. The Tab
// key's ring goes round it when it has the keyboard.
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Orvia.platform
import Kelvaro.Widgets

AbstractButton {
    id: swatch

    property string name: ""
    property color fill: "#00c7be"
    property bool wheel: false
    property bool current: false

    implicitWidth: 26
    implicitHeight: 26
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: name
    ToolTip.delay: 600
    Accessible.name: name
    Accessible.checked: current
    Accessible.checkable: true

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 18
            height: 18
            radius: 9
            color: swatch.fill
            visible: !swatch.wheel
        }
        Shape {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: swatch.wheel
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: "transparent"
                fillGradient: ConicalGradient {
                    centerX: 9
                    centerY: 9
                    angle: 0
                    GradientStop { position: 0.0; color: "#ff3b30" }
                    GradientStop { position: 0.1667; color: "#ff9500" }
                    GradientStop { position: 0.3333; color: "#ffcc00" }
                    GradientStop { position: 0.5; color: "#34c759" }
                    GradientStop { position: 0.6667; color: "#007aff" }
                    GradientStop { position: 0.8333; color: "#af52de" }
                    GradientStop { position: 1.0; color: "#ff3b30" }
                }
                PathAngleArc {
                    centerX: 9
                    centerY: 9
                    radiusX: 9
                    radiusY: 9
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        // The Tab key's ring, just outside the ring of the current accent.
        FocusRing {
            objectName: "focusRing"
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            visible: swatch.visualFocus
        }
        Rectangle {
            anchors.centerIn: parent
            width: 24
            height: 24
            radius: 12
            visible: swatch.current
            color: "transparent"
            border.width: 2
            border.color: Environment.colorScheme === "dark" ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
        }
    }
}
