// The round tick that marks an item as selected for removal.
import QtQuick
import Orvia.platform
import Kelvaro.Widgets

Item {
    id: mark

    // Default false.
    property bool selected: false
    readonly property bool dark: mark.Environment.colorScheme === "dark"

    implicitWidth: 18
    implicitHeight: 18
    containmentMask: ring

    Rectangle {
        id: ring
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: mark.selected ? AppColors.dangerRed : AppColors.primary(mark.dark, 0.25)
    }
    Rectangle {
        visible: mark.selected
        anchors.fill: parent
        anchors.margins: 4
        radius: width / 2
        color: AppColors.dangerRed
    }
}
