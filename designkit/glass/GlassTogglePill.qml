// A control-centre switch: an optional symbol (icon.name), a label and a small track
// with a sliding knob in an interactive capsule tile. A tap anywhere flips
// `isOn` (the knob slides over 0.12 s); the track takes the accent of the
// pill's scheme when on.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.AbstractButton {
    id: control

    property string label: ""
    // Two-way; default false.
    property bool isOn: false
    readonly property glassWidgetStyle style: Glass.resolve(control.Environment.glassWidgetStyle,
                                                            control.ForegroundStyle.primary,
                                                            control.ForegroundStyle.secondary)
    readonly property bool dark: control.Environment.colorScheme === "dark"

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    padding: 0
    onClicked: isOn = !isOn

    contentItem: ControlTile {
        shape: "capsule"
        interactive: true
        leftPadding: 14
        rightPadding: 14
        topPadding: 10
        bottomPadding: 10
        RowLayout {
            spacing: 8
            SymbolImage {
                visible: control.icon.name.length > 0
                name: control.icon.name
                size: TextStyles.callout
                color: control.style.label
            }
            Text {
                text: control.label
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.callout
                font.weight: Font.Medium
                color: control.style.label
            }
            Rectangle {
                Layout.preferredWidth: 34
                Layout.preferredHeight: 20
                radius: 10
                antialiasing: true
                color: control.isOn ? Glass.roleColor("neutral", "transparent", control.dark) : Glass.opacity("white", 0.25)
                Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
                Rectangle {
                    width: 16
                    height: 16
                    radius: 8
                    y: 2
                    x: control.isOn ? 34 - 16 - 2 : 2
                    antialiasing: true
                    color: "white"
                    Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
                }
            }
        }
    }
}
