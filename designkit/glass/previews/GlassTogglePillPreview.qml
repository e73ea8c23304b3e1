// Catalogue preview: a live toggle pill, on at first, in a frame 200 wide.
import QtQuick
import Orvia.glass

Item {
    width: 200
    implicitHeight: pill.implicitHeight

    GlassTogglePill {
        id: pill
        anchors.centerIn: parent
        label: "Focus"
        icon.name: "moon.fill"
        isOn: true
    }
}
