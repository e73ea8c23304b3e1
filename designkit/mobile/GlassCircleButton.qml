// A round glass button holding one symbol (share, close, avatar corners).
// Only the circle inscribed in its square takes a tap.
//   GlassCircleButton { systemImage: "xmark"; onClicked: sheet.close() }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: button

    property string systemImage: ""
    // Side of the square and diameter of the circle; default 40.
    property real size: 40

    signal clicked()

    implicitWidth: size
    implicitHeight: size
    containmentMask: HitShape { target: button; shape: "circle" }
    Accessible.role: Accessible.Button
    Accessible.name: systemImage
    Accessible.onPressAction: button.clicked()

    LiquidGlass {
        anchors.fill: parent
        shape: "circle"
        interactive: true
    }
    SymbolImage {
        objectName: "symbol"
        anchors.centerIn: parent
        name: button.systemImage
        size: button.size * 0.42
        color: button.ForegroundStyle.primary
    }
    TapHandler {
        onTapped: button.clicked()
    }
}
