import QtQuick
import Orvia

GlassFloatingBar {
    variant: OrviaGlassVariant.Clear
    items: [{ systemImage: "plus" }, { systemImage: "star" }, { systemImage: "hand.thumbsup" },
            { systemImage: "ellipsis" }]
}
