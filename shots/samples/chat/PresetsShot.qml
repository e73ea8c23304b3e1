// The four bubble presets over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 860
    height: 470

    ChatBubblePresetGridPreview {
        anchors.centerIn: parent
    }
}
