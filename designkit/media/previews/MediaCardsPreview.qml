// The catalogue's cards: a video still generating and a music clip that
// failed and went to the Trash, each 180 wide.
import QtQuick
import Orvia.platform
import Orvia.media

Row {
    spacing: 12

    ThemedMediaCard {
        objectName: "generatingCard"
        width: 180
        kind: OrviaMediaKind.Video
        title: "Harbour at dusk"
        subtitle: "Lark 2"
        state: MediaCards.generating()
        thumbnailHeight: 140
    }
    ThemedMediaCard {
        objectName: "failedCard"
        width: 180
        kind: OrviaMediaKind.Music
        title: "Theme, 30s"
        subtitle: "Cadence 1"
        state: MediaCards.failed("Quota exceeded")
        badge: MediaCards.trashed(Environment.colorScheme === "dark")
        thumbnailHeight: 140
    }
}
