// Catalogue preview: brighter blooms: indigo at glow 1.5, green at 1.2.
import QtQuick
import Orvia.glass

Row {
    spacing: 14
    ClearGlassButton { text: "Go"; tint: "#5856D6"; glow: 1.5 }
    ClearGlassButton { text: "Save"; tint: "#34C759"; glow: 1.2 }
}
