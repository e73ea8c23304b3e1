// The About window: the program's name and version, what it does and does
// not do, and its three web pages. Escape closes it; Ctrl+Q quits.
import QtQuick
import Kelvaro.Widgets
import Kelvaro.Shell

SchemeWindow {
    id: window

    width: 380
    height: 330
    minimumWidth: 380
    maximumWidth: 380
    minimumHeight: 330
    maximumHeight: 330
    title: "About kelvaro"
    scheme: WindowScheme.scheme
    WindowGlass {
        anchors.fill: parent
        style: 1
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Shell.quit()
    }
    AboutPanel {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: window.close()
    }
}
