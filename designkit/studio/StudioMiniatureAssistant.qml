// The miniature's assistant column: the short chat and its message box on
// the assistant panel's surface.
import QtQuick
import Orvia.theme
import Orvia.containers
import Orvia.studio

StudioHotspot {
    id: assistant

    target: StudioTarget.Assistant

    WorkspacePanel {
        anchors.fill: parent
        panelStyle: AppTheme.assistant
        radius: 18
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    StudioMiniatureChat {
        anchors.fill: parent
        anchors.margins: 10
        studio: assistant.studio
    }
}
