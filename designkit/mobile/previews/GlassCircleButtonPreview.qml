import QtQuick
import Orvia.mobile

Row {
    spacing: 14
    GlassCircleButton { systemImage: "square.and.arrow.up" }
    GlassCircleButton { systemImage: "xmark" }
}
