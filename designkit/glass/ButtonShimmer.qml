// The slow specular glint (orviaShimmer): a soft white band, max(0.3 × w, 44)
// wide, turned 22°, added to the light below once every `period` seconds,
// its phase from the clock so glints of one period move in step. With reduce
// motion it stands still at phase 0.2. It takes no clicks.
import QtQuick
import Orvia.glass

Item {
    id: shimmer

    // Default 3.2.
    property real period: 3.2
    // "roundedRect" (default), "capsule" or "circle".
    property string shape: "roundedRect"
    // Default 12; 999 gives a capsule.
    property real radius: 12
    readonly property real bandWidth: Glass.glintBandWidth(width)
    readonly property real phase: clock.still ? 0.2 : Glass.glintPhase(clock.time, period)
    readonly property real bandX: Glass.glintOffset(width, phase)
    readonly property real effectiveRadius: shape === "roundedRect"
                                            ? Math.max(0, Math.min(radius, width / 2, height / 2))
                                            : Math.min(width, height) / 2

    FrameClock {
        id: clock
        running: !still && shimmer.visible
    }

    ShaderEffect {
        anchors.fill: parent
        visible: GraphicsInfo.api !== GraphicsInfo.Software
        blending: true
        property vector2d itemSize: Qt.vector2d(width, height)
        property vector2d halfShape: Qt.vector2d(width / 2, height / 2)
        property real radius: shimmer.effectiveRadius
        property real mode: 1
        property real strength: 0.55
        property real strength2: 0
        property real bandX: shimmer.bandX
        property real bandWidth: shimmer.bandWidth
        property real angle: 22
        fragmentShader: "qrc:/qt/qml/Orvia/glass/shaders/light.frag.qsb"
    }

    // Software renderer: the band as a plain gradient, cut to the bounds.
    Item {
        anchors.fill: parent
        visible: GraphicsInfo.api === GraphicsInfo.Software
        clip: true
        Rectangle {
            x: shimmer.bandX
            width: shimmer.bandWidth
            height: parent.height
            rotation: 22
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.35) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
