// A status lamp in the theme's success and idle roles; on glass an active dot
// glows at the style's radius, an inactive one never.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: dot

    // Required in spirit; default false.
    property bool isActive: false
    // Default: the theme's success role, else green.
    property color activeColor: AppTheme.successHex !== undefined && AppTheme.successColor.valid
                                ? AppTheme.successColor : "#34C759"
    // Default: the theme's idle role, else the secondary text colour.
    property color inactiveColor: AppTheme.idleHex !== undefined && AppTheme.idleColor.valid
                                  ? AppTheme.idleColor : dot.ForegroundStyle.secondary
    // Diameter in points; default 8.
    property real size: 8
    readonly property glassWidgetStyle style: Glass.styleOf(dot.Environment.glassWidgetStyle)
    readonly property real glowRadius: isActive ? style.dotGlowRadius : 0

    implicitWidth: size
    implicitHeight: size

    SoftShape {
        anchors.fill: parent
        visible: dot.glowRadius > 0
        shape: "circle"
        blur: dot.glowRadius * 2
        color: Glass.opacity(dot.activeColor, 0.75)
    }
    Rectangle {
        anchors.centerIn: parent
        width: dot.size
        height: dot.size
        radius: dot.size / 2
        antialiasing: true
        color: dot.isActive ? dot.activeColor : dot.inactiveColor
    }
}
