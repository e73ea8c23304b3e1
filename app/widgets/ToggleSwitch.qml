// The screens' on/off switch: a capsule filled with the accent when on, its
// round knob sliding to the side that is on. Keyboard: Space toggles.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

T.Switch {
    id: control

    readonly property bool dark: control.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding
    padding: 2
    spacing: 8
    opacity: enabled ? 1 : 0.45

    indicator: Rectangle {
        implicitWidth: 38
        implicitHeight: 22
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? control.accent : (control.dark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.12))
        border.width: control.visualFocus ? 2 : 0
        border.color: Qt.lighter(control.accent, 1.3)
        Behavior on color {
            enabled: !Appearance.reduceMotion
            ColorAnimation { duration: 120 }
        }

        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: control.pressed ? "#ececec" : "#ffffff"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.12)
            Behavior on x {
                enabled: !Appearance.reduceMotion
                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
    }

    // The title, when the switch carries one, beside the capsule.
    contentItem: Text {
        leftPadding: control.indicator.width + (control.text !== "" ? control.spacing : 0)
        text: control.text
        font: control.font
        color: AppColors.primary(control.dark, 0.85)
        verticalAlignment: Text.AlignVCenter
    }
}
