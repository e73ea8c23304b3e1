// The list item of sheet-style settings: an icon, a title with an optional
// subtitle and a trailing switch tinted with the icon colour, on a rounded
// glass row at least 52 high. Only the switch reacts; it writes `isOn`.
//   GlassToggleRow { title: "Avoid Tolls"; systemImage: "road.lanes"
//                    isOn: route.avoidTolls; onIsOnChanged: route.avoidTolls = isOn }
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: row

    property string title: ""
    // Empty: the title alone.
    property string subtitle: ""
    property string systemImage: ""
    // Icon colour and the switch's on colour; default the system blue.
    property color iconColor: MobileGlass.systemColor("blue", row.Environment.colorScheme === "dark")
    // Default false; the switch writes it when flipped.
    property bool isOn: false

    implicitWidth: 300
    implicitHeight: Math.max(52, layout.implicitHeight + 20)

    LiquidGlass {
        anchors.fill: parent
        radius: 16
    }
    RowLayout {
        id: layout
        x: 14
        width: row.width - 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        SymbolImage {
            Layout.preferredWidth: 28
            name: row.systemImage
            size: 17
            color: row.iconColor
        }
        Column {
            Layout.fillWidth: true
            spacing: 1
            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
                color: row.ForegroundStyle.primary
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                visible: row.subtitle.length > 0
                text: row.subtitle
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.footnote
                color: row.ForegroundStyle.secondary
                wrapMode: Text.Wrap
            }
        }
        T.Switch {
            id: toggle
            objectName: "switch"
            checked: row.isOn
            onToggled: {
                MobileGlass.write(row, "isOn", checked)
                checked = Qt.binding(() => row.isOn)  // a kept value springs back
            }
            implicitWidth: 40
            implicitHeight: 24
            Accessible.name: row.title
            indicator: Rectangle {
                width: 40
                height: 24
                radius: 12
                antialiasing: true
                color: toggle.checked ? row.iconColor : Glass.opacity(row.ForegroundStyle.primary, 0.16)
                Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                Rectangle {
                    x: toggle.checked ? parent.width - width - 2 : 2
                    y: 2
                    width: 20
                    height: 20
                    radius: 10
                    antialiasing: true
                    color: "white"
                    Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                }
            }
        }
    }
}
