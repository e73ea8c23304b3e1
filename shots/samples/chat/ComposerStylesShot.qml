// The composer's two looks over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 520
    height: 200

    ChatComposerStylesDemo {
        anchors.centerIn: parent
    }
}
