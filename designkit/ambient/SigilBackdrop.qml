// Gold sigil on dark amber.
import QtQuick
import Orvia

Item {
    AnimatedGradient {
        anchors.fill: parent
        kind: OrviaBackdrop.Sigil
        animated: false
    }
    SigilDrawing {
        anchors.fill: parent
    }
}
