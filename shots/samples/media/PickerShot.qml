// The model picker preview in pick mode over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 380
    height: 520

    GlassModalCard {
        anchors.fill: parent
        ModelPickerPreview {}
    }
}
