// A hidden block's chip: its symbol and title on a capsule with a dashed
// tinted outline; a click shows the block again.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: chip

    property DashboardBlock block: null
    property color tint: AppTheme.accent

    signal clicked()

    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 8
    objectName: "chip-" + (block ? block.persistID : "")
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show %1").arg(chip.block ? chip.block.title : "")

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Glass.opacity(chip.ForegroundStyle.secondary, 0.12)
    }
    DashedOutline {
        anchors.fill: parent
        radius: height / 2
        lineWidth: 1
        dash: [3, 3]
        color: Glass.opacity(chip.tint, 0.4)
    }
    Row {
        id: label
        anchors.centerIn: parent
        spacing: 4
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.block ? chip.block.icon : ""
            size: TextStyles.caption
            color: chip.ForegroundStyle.primary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.block ? chip.block.title : ""
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption
            color: chip.ForegroundStyle.primary
        }
    }
    TapHandler {
        onTapped: chip.clicked()
    }
}
