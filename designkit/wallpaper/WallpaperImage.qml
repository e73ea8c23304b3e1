// One image file as a wallpaper, laid out by a fill: "Fill" covers the space
// keeping the aspect ratio (cropped), "Stretch" takes its exact size, "Fit on
// Blur" shows the whole image over a blurred (Gaussian 60), darkened filled
// copy. Animated images play; the picture is turned upright by its EXIF
// orientation. An unreadable file draws nothing.
import QtQuick
import Orvia.theme
import Orvia.glass
import Orvia.wallpaper

Item {
    id: wallpaperImage

    // Absolute path; "" draws nothing.
    property string path: ""
    // Default WallpaperFill.Fill.
    property int fill: WallpaperFill.Fill
    readonly property size naturalSize: sizeReader.size
    readonly property rect filledRect: Wallpapers.fillRect(width, height, naturalSize.width, naturalSize.height)
    readonly property url source: Wallpapers.fileUrl(path)

    clip: true

    ImageSizeReader {
        id: sizeReader
        path: wallpaperImage.path
    }

    // The filled layer, also the source of the blurred copy.
    Item {
        id: filled
        anchors.fill: parent
        visible: wallpaperImage.fill !== WallpaperFill.Stretch
                 && (wallpaperImage.fill === WallpaperFill.Fill || GraphicsInfo.api === GraphicsInfo.Software)
        AnimatedImage {
            x: wallpaperImage.filledRect.x
            y: wallpaperImage.filledRect.y
            width: wallpaperImage.filledRect.width
            height: wallpaperImage.filledRect.height
            source: wallpaperImage.fill !== WallpaperFill.Stretch ? wallpaperImage.source : ""
            fillMode: Image.PreserveAspectFit
            autoTransform: true
            smooth: true
            cache: false
        }
    }

    Item {
        anchors.fill: parent
        visible: wallpaperImage.fill === WallpaperFill.FitBlur
        BlurredDownsample {
            anchors.fill: parent
            source: filled
            radius: 60
            visible: GraphicsInfo.api !== GraphicsInfo.Software
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.15)
        }
        AnimatedImage {
            anchors.fill: parent
            source: wallpaperImage.fill === WallpaperFill.FitBlur ? wallpaperImage.source : ""
            fillMode: Image.PreserveAspectFit
            autoTransform: true
            smooth: true
            cache: false
        }
    }

    AnimatedImage {
        anchors.fill: parent
        visible: wallpaperImage.fill === WallpaperFill.Stretch
        source: wallpaperImage.fill === WallpaperFill.Stretch ? wallpaperImage.source : ""
        fillMode: Image.Stretch
        autoTransform: true
        smooth: true
        cache: false
    }
}
