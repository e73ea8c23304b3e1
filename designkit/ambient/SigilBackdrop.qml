// Gold sigil on dark amber.
import QtQuick
import Orvia.ambient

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
