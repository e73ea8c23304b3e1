// Catalogue preview: the prominent and the quiet glass action button, on a
// plate of the scheme's window colour: the quiet one draws its title in the
// accent, which the catalogue's blue backdrop would swallow.
import QtQuick
import Orvia.platform
import Orvia.glass

Rectangle {
    id: plate

    implicitWidth: actions.implicitWidth + 32
    implicitHeight: actions.implicitHeight + 24
    radius: 14
    color: plate.Environment.colorScheme === "dark" ? "#1E1E1E" : "#F5F5F7"

    Row {
        id: actions
        anchors.centerIn: parent
        spacing: 8
        GlassActionButton { text: "Run" }
        GlassActionButton { text: "Cancel"; prominent: false }
    }
}
