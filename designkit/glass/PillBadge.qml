// A capsule badge: its colour at the style's badge fill, outlined on glass.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: badge

    // Shown verbatim; default "".
    property string text: ""
    // Default the accent.
    property color color: AppTheme.accent
    readonly property glassWidgetStyle style: Glass.resolve(badge.Environment.glassWidgetStyle,
                                                            badge.ForegroundStyle.primary,
                                                            badge.ForegroundStyle.secondary)

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 4

    GlassShape {
        anchors.fill: parent
        shape: "capsule"
        fill: Glass.opacity(badge.color, badge.style.badgeFillOpacity)
        rimTop: Glass.opacity(badge.color, badge.style.badgeHairlineOpacity)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption
        font.bold: true
        color: badge.style.label
    }
}
