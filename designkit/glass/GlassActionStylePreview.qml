// Catalogue preview: the prominent and the quiet glass action button.
import QtQuick
import Orvia

Row {
    spacing: 8
    GlassActionButton { text: "Run" }
    GlassActionButton { text: "Cancel"; prominent: false }
}
