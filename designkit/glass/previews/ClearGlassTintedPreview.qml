// Catalogue preview: clear glass tinted teal and red, blooming at glow 1.
import QtQuick
import Orvia.glass

Row {
    spacing: 14
    ClearGlassButton { text: "Finish scan"; tint: "#30B0C7" }
    ClearGlassButton { text: "Delete"; tint: "#FF3B30" }
}
