// The full composer bar's surface: the regular material in a rounded
// rectangle, a border drawn inside its edge and a shadow below. With glow the
// border is an accent gradient and the shadow an accent glow, stronger while
// active; without glow a faint white hairline and a soft black shadow.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.chat

Item {
    id: surface

    // Default 18.
    property real cornerRadius: 18
    // Default the theme accent.
    property color accent: AppTheme.accent
    // Default true.
    property bool glow: true
    // Default false.
    property bool active: false

    readonly property real shadowOpacity: glow ? (active ? 0.35 : 0.12) : 0.06
    readonly property real shadowRadius: glow ? (active ? 14 : 7) : 4
    readonly property real lineWidth: glow && active ? 1.5 : 1

    SoftShape {
        objectName: "shadow"
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: surface.cornerRadius
        blur: surface.shadowRadius
        color: surface.glow ? Glass.opacity(surface.accent, surface.shadowOpacity)
                            : Glass.opacity("black", surface.shadowOpacity)
        Behavior on blur { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    }
    Material {
        anchors.fill: parent
        kind: "regular"
        radius: surface.cornerRadius
        edge: false
    }
    GradientBorder {
        objectName: "border"
        anchors.fill: parent
        radius: surface.cornerRadius
        lineWidth: surface.lineWidth
        startColor: surface.glow ? Glass.opacity(surface.accent, surface.active ? 0.9 : 0.45)
                                 : Qt.rgba(1, 1, 1, 0.08)
        endColor: surface.glow ? Glass.opacity(surface.accent, surface.active ? 0.3 : 0.12)
                               : Qt.rgba(1, 1, 1, 0.08)
        Behavior on startColor { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        Behavior on endColor { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    }
}
