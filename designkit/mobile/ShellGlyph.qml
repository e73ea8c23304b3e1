// The leading mark of a shell row: a white symbol (0.42 × size) on a rounded
// square (radius 0.3 × size) filled with the colour's gradient.
//   ShellGlyph { icon: "hammer.fill"; color: "purple"; size: 38 }
import QtQuick
import Orvia.platform
import Orvia.mobile

Item {
    id: glyph

    property string icon: ""
    // The fill; its gradient runs from a lighter tone at the top.
    property color color: "gray"
    // Side of the square; default 38.
    property real size: 38

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        objectName: "square"
        anchors.fill: parent
        radius: MobileGlass.glyphCornerRadius(glyph.size)
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(glyph.color, 1.15) }
            GradientStop { position: 1; color: glyph.color }
        }
    }
    SymbolImage {
        objectName: "symbol"
        anchors.centerIn: parent
        name: glyph.icon
        size: MobileGlass.glyphSymbolSize(glyph.size)
        color: "white"
    }
}
