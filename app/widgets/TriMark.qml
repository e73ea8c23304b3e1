// Whether none (0), some (1) or all (2) members of a group are marked: a
// faint ring, a red ring with a dash, or a red ring with a dot.
import QtQuick
import Orvia.platform
import Kelvaro.Widgets

Item {
    id: mark

    // 0 none, 1 some, 2 all. Default 0.
    property int rowState: 0
    readonly property bool dark: mark.Environment.colorScheme === "dark"

    implicitWidth: 18
    implicitHeight: 18
    width: 18
    height: 18
    containmentMask: ring

    Rectangle {
        id: ring
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: mark.rowState === 0 ? AppColors.primary(mark.dark, 0.25) : AppColors.dangerRed
    }
    Rectangle {
        visible: mark.rowState === 1
        anchors.centerIn: parent
        width: 8
        height: 2
        radius: 1
        color: AppColors.dangerRed
    }
    Rectangle {
        visible: mark.rowState === 2
        anchors.fill: parent
        anchors.margins: 4
        radius: width / 2
        color: AppColors.dangerRed
    }
}
