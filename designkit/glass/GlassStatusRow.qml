// An icon circle, a title and a subtitle that switch a value on and off (the
// connectivity rows): the circle is the colour's gradient when on, white at
// 0.2 when off; each click flips `isOn` once, without transition.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.AbstractButton {
    id: control

    property color color: "#0A84FF"
    property string title: ""
    property string subtitle: ""
    // Two-way; default false.
    property bool isOn: false
    // NaN (default): no fixed width.
    property real fixedWidth: NaN

    implicitWidth: isNaN(fixedWidth) ? implicitContentWidth : fixedWidth
    implicitHeight: implicitContentHeight
    padding: 0
    onClicked: isOn = !isOn

    contentItem: RowLayout {
        spacing: 10
        Rectangle {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            radius: 15
            antialiasing: true
            color: control.isOn ? control.color : Glass.opacity("white", 0.2)
            Rectangle {
                anchors.fill: parent
                radius: 15
                visible: control.isOn
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(control.color, 1.15) }
                    GradientStop { position: 1; color: control.color }
                }
            }
            SymbolImage {
                anchors.centerIn: parent
                name: control.icon.name
                size: 13
                color: "white"
            }
        }
        ColumnLayout {
            spacing: 0
            Text {
                text: control.title
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.callout
                font.weight: Font.Medium
                color: control.ForegroundStyle.primary
            }
            Text {
                text: control.subtitle
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption2
                color: control.ForegroundStyle.secondary
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }
    }
}
