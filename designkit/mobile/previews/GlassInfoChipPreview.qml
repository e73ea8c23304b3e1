import QtQuick
import Orvia.mobile

GlassInfoChip {
    systemImage: "sun.max.fill"
    title: "26°"
    subtitle: "AQI ●"
}
