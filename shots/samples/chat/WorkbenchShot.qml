// The workbench demo over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 860
    height: 480

    WorkbenchDemo {
        anchors.centerIn: parent
    }
}
