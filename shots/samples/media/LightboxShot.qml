// The lightbox at its least size with a painted image, a prompt and two
// action pills, on a glass card over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 520
    height: 520

    GlassModalCard {
        anchors.fill: parent
        ThemedMediaLightbox {
            title: "Dunes after rain"
            text: "Wide dunes after a summer storm, low sun, long shadows, a thin haze over the far ridge."
            actions: [
                { title: "Save", icon: "square.and.arrow.down", prominent: true, notice: "Saved \u2713",
                  handler: () => {} },
                { title: "Copy prompt", icon: "doc.on.doc", prominent: false, handler: () => {} }
            ]
            content: MediaImageFit {
                image: MediaCards.sampleImage(640, 420)
            }
        }
    }
}
