// The clear-glass pill (clearGlass): see-through glass, a glossy top sheen
// and a hairline rim; given a tint, the glass takes the colour, the label
// turns white and the tint blooms past the pill (blur glow × 18 at opacity
// glow × 0.5; not with reduce transparency). Its own metrics, no theme.
//   ClearGlassButton { text: "Finish scan"; tint: "teal" }
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.Button {
    id: control

    // Default none: the colourless button.
    property color tint: "transparent"
    // Defaults 26, 28, 15, gloss 1, glow 1, interactive.
    property real cornerRadius: 26
    property real paddingH: 28
    property real paddingV: 15
    property real gloss: 1
    property real glow: 1
    property bool interactive: true

    readonly property bool tinted: tint.a > 0
    readonly property bool bloomShown: tinted && !Appearance.reduceTransparency && glow > 0

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: paddingH
    rightPadding: paddingH
    topPadding: paddingV
    bottomPadding: paddingV
    opacity: !enabled ? 0.4 : pressed ? 0.94 : 1
    scale: pressed ? 0.97 : 1
    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    font.pixelSize: TextStyles.headline
    font.weight: Font.DemiBold

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.tinted ? "white" : control.ForegroundStyle.primary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Item {
        SoftShape {
            anchors.fill: parent
            visible: control.bloomShown
            radius: control.cornerRadius
            blur: control.glow * 18
            color: Glass.opacity(control.tint, control.glow * 0.5)
        }
        LiquidGlass {
            anchors.fill: parent
            variant: OrviaGlassVariant.Clear
            radius: control.cornerRadius
            interactive: control.interactive
            tint: control.tint
        }
        GlassSheen {
            anchors.fill: parent
            radius: control.cornerRadius
            gloss: control.gloss
        }
        GlassShape {
            anchors.fill: parent
            radius: control.cornerRadius
            rimTop: Glass.opacity("white", 0.5)
            rimBottom: Glass.opacity("white", 0.12)
        }
        // Pressed: brightness −0.05.
        Rectangle {
            anchors.fill: parent
            radius: control.cornerRadius
            antialiasing: true
            color: Glass.opacity("black", control.pressed ? 0.05 : 0)
        }
    }
}
