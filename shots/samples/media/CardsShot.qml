// The media cards: the catalogue's two, then ready (with a painted image),
// selected and dimmed ones, over the wallpaper.
import QtQuick
import Orvia
import "../containers"

WallpaperStage {
    width: 1000
    height: 260

    Row {
        anchors.centerIn: parent
        spacing: 12
        MediaCardsPreview {}
        ThemedMediaCard {
            width: 180
            kind: OrviaMediaKind.Image
            title: "Dunes after rain"
            subtitle: "Lark 2"
            timestamp: new Date(KitClock.now().getTime() - 5 * 60 * 1000)
            state: MediaCards.ready()
            thumbnail: () => MediaCards.sampleImage(360, 280)
            toggleSelectAction: () => {}
            openAction: () => {}
        }
        ThemedMediaCard {
            width: 180
            kind: OrviaMediaKind.Image
            title: "Lighthouse, long exposure"
            subtitle: "Lark 2"
            state: MediaCards.ready()
            isSelected: true
            thumbnail: () => MediaCards.sampleImage(360, 280)
            toggleSelectAction: () => {}
        }
        ThemedMediaCard {
            width: 180
            kind: OrviaMediaKind.Audio
            title: "Rain on a tin roof"
            subtitle: "Cadence 1"
            state: MediaCards.ready()
            dimmed: true
            badge: MediaCards.trashed(Environment.colorScheme === "dark")
            toggleSelectAction: () => {}
        }
    }
}
