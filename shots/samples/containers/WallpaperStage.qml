// The wallpaper the tables and containers shots sit on: the aurora gradient,
// blurred once for every material on it.
import QtQuick
import Orvia

Item {
    id: stage

    default property alias content: holder.data
    Environment.overrides: ({ materialBackdrop: backdrop })

    WallpaperGradientFill {
        id: ground
        anchors.fill: parent
        gradient: WallpaperGradient.Aurora
    }
    MaterialBackdrop {
        id: backdrop
        anchors.fill: parent
        source: ground
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
