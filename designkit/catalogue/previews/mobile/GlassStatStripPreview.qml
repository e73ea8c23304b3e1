import QtQuick
import Orvia.platform
import Orvia.mobile

GlassStatStrip {
    id: strip
    width: 320
    stats: [
        { label: "Hours", value: "Open", valueColor: MobileGlass.systemColor("green", strip.Environment.colorScheme === "dark") },
        { label: "Ratings", value: "91%", systemImage: "hand.thumbsup.fill" },
        { label: "Distance", value: "250 m" },
    ]
}
