// The kit button: six kinds, three sizes, five roles. Paddings and corners are
// steps of the theme scale; colours come live from the theme. A role's colour
// wins over `tint`; the primary role adds the glint.
//   OrviaButton { text: "Save"; kind: "filled"; size: "medium" }
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.Button {
    id: control

    // "filled" (default), "tinted", "bordered", "glass", "glassProminent", "plain".
    property string kind: "filled"
    // "", "neutral", "primary", "confirm", "destructive", "warning"; default "".
    property string role: ""
    // Default: the theme's accent choice.
    property color tint: Glass.accentColor(dark)
    // "small", "medium" (default), "large".
    property string size: "medium"
    // NaN (default) derives the radius from the size; 0 gives square corners.
    property real cornerRadius: NaN
    // Default false.
    property bool fullWidth: false

    readonly property bool dark: control.Environment.colorScheme === "dark"
    readonly property color resolvedColor: Glass.roleColor(role, tint, dark)
    readonly property real radius: isNaN(cornerRadius)
                                   ? Glass.buttonCornerRadius(size, AppTheme.scaleBase, AppTheme.scaleRatio)
                                   : cornerRadius
    readonly property color labelColor: kind === "filled" || kind === "glassProminent" ? "white"
                                        : kind === "glass" ? control.ForegroundStyle.primary
                                        : resolvedColor
    readonly property bool shimmers: role === "primary" && kind !== "bordered" && kind !== "plain" && enabled

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: Glass.buttonHorizontalPadding(size, AppTheme.scaleBase, AppTheme.scaleRatio)
    rightPadding: leftPadding
    topPadding: Glass.buttonVerticalPadding(size, AppTheme.scaleBase, AppTheme.scaleRatio)
    bottomPadding: topPadding
    opacity: !enabled ? 0.4 : pressed ? 0.85 : 1
    scale: pressed ? 0.97 : 1
    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

    font.pixelSize: size === "small" ? TextStyles.subheadline : size === "large" ? TextStyles.headline
                                                                                : TextStyles.body
    font.weight: Font.Medium

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 0
        implicitHeight: 0
        Rectangle {
            anchors.fill: parent
            visible: control.kind === "filled" || control.kind === "tinted" || control.kind === "bordered"
            radius: control.radius
            antialiasing: true
            color: control.kind === "filled" ? control.resolvedColor
                   : control.kind === "tinted" ? Glass.opacity(control.resolvedColor, 0.15) : "transparent"
            border.width: control.kind === "bordered" ? 1 : 0
            border.color: Glass.opacity(control.resolvedColor, 0.55)
        }
        LiquidGlass {
            anchors.fill: parent
            visible: control.kind === "glass" || control.kind === "glassProminent"
            radius: control.radius
            interactive: true
            tint: control.kind === "glassProminent" ? control.resolvedColor : "transparent"
        }
        ButtonShimmer {
            anchors.fill: parent
            visible: control.shimmers
            radius: control.radius
        }
    }
}
