// Every built-in wallpaper gradient as a small swatch with its name.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.wallpaper

Row {
    id: strip

    spacing: 8

    Repeater {
        model: [WallpaperGradient.Aurora, WallpaperGradient.Sunset, WallpaperGradient.Ocean,
                WallpaperGradient.Graphite, WallpaperGradient.System]
        Column {
            id: swatch
            required property int modelData
            required property int index
            spacing: 4
            Item {
                width: 70
                height: 50
                WallpaperGradientFill {
                    anchors.fill: parent
                    gradient: swatch.modelData
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: Glass.opacity(strip.ForegroundStyle.primary, 0.15)
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: ["Aurora", "Sunset", "Ocean", "Graphite", "System"][swatch.index]
                font.pixelSize: TextStyles.caption2
                color: strip.ForegroundStyle.primary
            }
        }
    }
}
