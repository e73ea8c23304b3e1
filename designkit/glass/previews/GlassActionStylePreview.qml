// Catalogue preview: the prominent and the quiet glass action button, on a
// plate of the scheme's window colour: the quiet one draws its title in the
// accent, which the catalogue's blue backdrop would swallow.
import QtQuick
import Orvia.theme.previews
import Orvia.glass

PreviewPlate {
    Row {
        spacing: 8
        GlassActionButton { text: "Run" }
        GlassActionButton { text: "Cancel"; prominent: false }
    }
}
