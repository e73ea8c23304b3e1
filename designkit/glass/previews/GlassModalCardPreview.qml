// Catalogue preview: the modal's card on its own, radius 24, base 0.55.
import QtQuick
import Orvia.platform
import Orvia.glass

GlassModalCard {
    cornerRadius: 24
    baseOpacity: 0.55

    Text {
        objectName: "modalCardTitle"
        padding: 24
        text: "Delete 3 items?"
        font.pixelSize: TextStyles.headline
        font.bold: true
        // Full white: the card is only mid grey over a light backdrop,
        // where the dark scheme's 85 % white stays under 4.5:1.
        color: "white"
    }
}
