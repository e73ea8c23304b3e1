// Catalogue preview of the themed group box.
import QtQuick
import Orvia.theme
import Orvia.glass

ThemedGroupBox {
    title: "Account"
    Text {
        width: 300
        text: "someone@example.com"
        font.pixelSize: 12 * AppTheme.textScale
        color: ForegroundStyle.primary
    }
}
