// The surface sample: a purple-to-orange strip with two dots behind a
// "Sample" chip on the live themed panel fill, so the chosen style and
// opacity show what they let through. Corners of 12.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile
import Orvia.wallpaper

Item {
    id: sample

    implicitHeight: 68
    layer.enabled: true
    layer.effect: RoundedClip { radius: 12 }
    Environment.overrides: ({ materialBackdrop: backdrop })

    Item {
        id: stage
        anchors.fill: parent
        LinearGradientFill {
            anchors.fill: parent
            colors: [MobileGlass.systemColor("purple", false), MobileGlass.systemColor("blue", false),
                     MobileGlass.systemColor("teal", false), MobileGlass.systemColor("orange", false)]
        }
        Rectangle {
            width: 44
            height: 44
            radius: 22
            x: sample.width / 2 - 78 - 22
            y: sample.height / 2 + 12 - 22
            color: Qt.rgba(1, 0.8, 0, 0.85)
        }
        Rectangle {
            width: 30
            height: 30
            radius: 15
            x: sample.width / 2 + 66 - 15
            y: sample.height / 2 - 14 - 15
            color: Qt.rgba(1, 0.18, 0.33, 0.75)
        }
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: stage
    }
    SurfaceBackground {
        id: chip
        objectName: "chip"
        anchors.centerIn: parent
        width: label.implicitWidth + 44
        height: label.implicitHeight + 24
        cornerRadius: 10
    }
    Text {
        id: label
        anchors.centerIn: chip
        text: "Sample"
        textFormat: Text.PlainText
        font.pixelSize: TextStyles.caption
        font.bold: true
        color: sample.ForegroundStyle.primary
    }
}
