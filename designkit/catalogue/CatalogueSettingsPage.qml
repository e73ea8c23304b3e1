// The catalogue's theme settings page: the settings page's section stack in
// a scrolling column of at most 640, centred, as a host's settings window
// shows it.
import QtQuick
import QtQuick.Controls
import Orvia.studio

Flickable {
    id: page

    readonly property real columnWidth: Math.max(0, Math.min(640, width) - 40)

    clip: true
    contentWidth: width
    contentHeight: settings.implicitHeight + 40
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

    ThemeSettingsView {
        id: settings
        objectName: "catalogue.settingsView"
        x: (page.width - page.columnWidth) / 2
        y: 20
        width: page.columnWidth
        embedded: true
    }
}
