// The About window of the shots.
import QtQuick
import Orvia
import Kelvaro.Widgets
import Kelvaro.Shell
SchemeWindow {
    scheme: Appearance.preferredScheme === "dark" ? "dark" : "light"
    WindowGlass {
        anchors.fill: parent
        style: 1
    }
    AboutPanel {
        anchors.fill: parent
    }
}
