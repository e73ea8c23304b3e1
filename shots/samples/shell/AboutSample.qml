// The About window of the shots.
import QtQuick
import Orvia
import Kelvaro

SchemeWindow {
    scheme: Appearance.preferredScheme === "dark" ? "dark" : "light"
    surface: 1

    AboutPanel {
        anchors.fill: parent
    }
}
