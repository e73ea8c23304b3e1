// The place-card sheet preview over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 440
    height: 340

    PlaceCardSheetPreview {
        anchors.centerIn: parent
    }
}
