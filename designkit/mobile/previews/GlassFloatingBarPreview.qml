import QtQuick
import Orvia.theme
import Orvia.mobile

GlassFloatingBar {
    variant: OrviaGlassVariant.Clear
    items: [{ systemImage: "plus" }, { systemImage: "star" }, { systemImage: "hand.thumbsup" },
            { systemImage: "ellipsis" }]
}
