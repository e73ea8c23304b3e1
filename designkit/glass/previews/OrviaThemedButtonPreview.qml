// Catalogue preview: the app-wide themed button in the confirm role, in a
// frame 260 wide.
import QtQuick
import Orvia.glass

Item {
    width: 260
    implicitHeight: button.implicitHeight

    OrviaThemedButton {
        id: button
        anchors.centerIn: parent
        text: "Continue"
        role: "confirm"
    }
}
