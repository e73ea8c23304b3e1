// The composer's three states over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 560
    height: 420

    ChatComposerStatesDemo {
        anchors.centerIn: parent
    }
}
