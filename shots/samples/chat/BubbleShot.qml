// The catalogue's bubble pair over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 560
    height: 170

    ChatBubblePreview {
        anchors.centerIn: parent
    }
}
