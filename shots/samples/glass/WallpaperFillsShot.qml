// The three fills of a 1000 × 500 picture in square frames, and every
// built-in gradient.
import QtQuick
import QtQuick.Layouts
import Orvia

Rectangle {
    width: 1200
    height: 420
    color: Environment.colorScheme === "dark" ? "#1e1e1e" : "#ececec"

    RowLayout {
        x: 20; y: 20
        spacing: 20
        Repeater {
            model: [WallpaperFill.Fill, WallpaperFill.FitBlur, WallpaperFill.Stretch]
            ColumnLayout {
                id: column
                required property int modelData
                required property int index
                spacing: 6
                WallpaperImage {
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 300
                    path: Qt.resolvedUrl("fixture-1000x500.png").toString().replace("file://", "")
                    fill: column.modelData
                }
                Text {
                    text: ["Fill", "Fit on Blur", "Stretch"][column.index]
                    color: ForegroundStyle.primary
                    font.pixelSize: TextStyles.callout
                }
            }
        }
        WallpaperGradientStrip {
            Layout.alignment: Qt.AlignTop
            scale: 0.6
            transformOrigin: Item.TopLeft
        }
    }
}
