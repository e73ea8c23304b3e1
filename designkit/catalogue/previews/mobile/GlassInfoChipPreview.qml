import QtQuick
import Orvia

GlassInfoChip {
    systemImage: "sun.max.fill"
    title: "26°"
    subtitle: "AQI ●"
}
