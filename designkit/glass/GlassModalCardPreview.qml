// Catalogue preview: the modal's card on its own, radius 24, base 0.55.
import QtQuick
import Orvia

GlassModalCard {
    cornerRadius: 24
    baseOpacity: 0.55

    Text {
        padding: 24
        text: "Delete 3 items?"
        font.pixelSize: TextStyles.headline
        font.bold: true
        color: ForegroundStyle.primary
    }
}
