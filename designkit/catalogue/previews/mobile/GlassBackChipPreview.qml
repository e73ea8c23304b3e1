import QtQuick
import Orvia

Row {
    spacing: 14
    GlassBackChip { }
    GlassBackChip { title: "Library" }
}
