// A capsule with a label, a small determinate bar and the percentage, for
// status floating over content ("Uploading…  64%"). The progress is not
// clamped: past 1 the fill runs beyond the track; below 0 it is empty.
//   GlassProgressPill { label: "Uploading…"; progress: upload.fraction }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: pill

    property string label: ""
    // Completed fraction, 0 to 1.
    property real progress: 0
    // Colour of the fill; default the system blue.
    property color tint: MobileGlass.systemColor("blue", pill.Environment.colorScheme === "dark")
    readonly property string percentText: MobileGlass.percentText(progress)

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 20
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label
    Accessible.description: percentText

    LiquidGlass {
        anchors.fill: parent
        shape: "capsule"
    }
    Row {
        id: row
        x: 14
        y: 10
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.footnote
            font.weight: Font.DemiBold
            color: pill.ForegroundStyle.primary
            maximumLineCount: 1
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 5
            Rectangle {
                anchors.fill: parent
                radius: 2.5
                antialiasing: true
                color: Glass.opacity(pill.ForegroundStyle.primary, 0.2)
            }
            Rectangle {
                objectName: "fill"
                width: MobileGlass.progressFillWidth(pill.progress, 64)
                height: 5
                radius: 2.5
                antialiasing: true
                visible: width > 0
                color: pill.tint
            }
        }
        Text {
            objectName: "percent"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.percentText
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.footnote
            font.weight: Font.Bold
            color: pill.ForegroundStyle.secondary
        }
    }
}
