// The cleanup's short notice: amber capsule, fades in and out.
import QtQuick
import Orvia.platform
import Kelvaro.Widgets

Rectangle {
    id: notice

    property string text: ""

    visible: opacity > 0
    opacity: text !== "" ? 1 : 0
    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 12
    radius: height / 2
    color: AppColors.faded(AppColors.warningAmber, 0.18)
    border.width: 1
    border.color: AppColors.faded(AppColors.warningAmber, 0.5)

    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }

    Text {
        id: label
        anchors.centerIn: parent
        text: notice.text
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: notice.Environment.colorScheme === "dark" ? "white" : "black"
    }
}
