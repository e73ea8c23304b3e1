// The agent chat panel preview over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 600
    height: 420

    AgentChatPanelPreview {
        anchors.centerIn: parent
    }
}
