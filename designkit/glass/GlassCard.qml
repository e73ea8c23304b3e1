// The padded card (cardStyle): the themed card on opaque panels; on glass or
// in a well it becomes a floater. Padding and corners follow the theme scale
// (base 15, golden ratio: 15 and 12).
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

SurfaceFrame {
    id: card

    // Default: the theme scale's base step (NaN means that).
    property real cardPadding: NaN
    readonly property glassWidgetStyle outerStyle: Glass.styleOf(card.Environment.glassWidgetStyle)
    readonly property bool onGlass: !outerStyle.adaptive
    readonly property real cornerRadius: Glass.cardCornerRadius(AppTheme.scaleBase, AppTheme.scaleRatio)
    readonly property glassContrast contrast: Glass.contrastOf(card.Environment.glassContrast)

    padding: isNaN(cardPadding) ? Glass.cardPadding(AppTheme.scaleBase, AppTheme.scaleRatio) : cardPadding
    contentStyle: onGlass ? Glass.onGlass(contrast) : undefined
    background: Item {
        ThemedCard {
            anchors.fill: parent
            visible: !card.onGlass
            cornerRadius: card.cornerRadius
        }
        GlassShape {
            anchors.fill: parent
            visible: card.onGlass
            radius: card.cornerRadius
            fill: Glass.opacity("white", Glass.floaterFillOpacity(card.contrast.dark))
            rimTop: Glass.opacity("white", 0.35)
            rimBottom: Glass.opacity("white", 0.05)
        }
    }
}
