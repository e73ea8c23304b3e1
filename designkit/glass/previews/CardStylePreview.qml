// Catalogue preview: a quote's title and age on the padded card.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

GlassCard {
    id: card

    ColumnLayout {
        spacing: 4
        Text {
            text: "Quote Q-2026-014"
            font.pixelSize: TextStyles.headline
            font.bold: true
            color: card.ForegroundStyle.primary
        }
        Text {
            text: "Sent 3 days ago"
            font.pixelSize: TextStyles.caption
            color: card.ForegroundStyle.secondary
        }
    }
}
