// A layer effect that cuts its item to a rounded rectangle, so nothing
// spills past the corners (an item's own clip is only rectangular).
//   Item { layer.enabled: true; layer.effect: RoundedClip { radius: 12 } }
import QtQuick

ShaderEffect {
    // Corner radius in points. Default 12.
    property real radius: 12
    readonly property size size: Qt.size(width, height)

    fragmentShader: "qrc:/qt/qml/Orvia/platform/shaders/roundedclip.frag.qsb"
}
