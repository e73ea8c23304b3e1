import QtQuick
import Orvia.mobile

Row {
    spacing: 14
    GlassBackChip { }
    GlassBackChip { title: "Library" }
}
