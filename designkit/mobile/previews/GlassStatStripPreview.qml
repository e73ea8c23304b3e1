// Catalogue preview: the fact columns inside a pane of regular glass, where
// the strip lives: its value inks are made to read on glass, not on the
// bare blue stage.
import QtQuick
import Orvia.platform
import Orvia.glass
import Orvia.mobile

Item {
    id: pane

    implicitWidth: 320
    implicitHeight: strip.implicitHeight + 28

    LiquidGlass {
        anchors.fill: parent
        radius: 18
    }
    GlassStatStrip {
        id: strip
        y: 14
        width: pane.width
        stats: [
            { label: "Hours", value: "Open", valueColor: MobileGlass.systemColor("green", pane.Environment.colorScheme === "dark") },
            { label: "Ratings", value: "91%", systemImage: "hand.thumbsup.fill" },
            { label: "Distance", value: "250 m" },
        ]
    }
}
