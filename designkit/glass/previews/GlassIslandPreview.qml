// Catalogue preview: a capsule island and a round one, grouped.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

GlassGroup {
    id: group

    spacing: 12

    RowLayout {
        spacing: 12
        GlassIsland {
            shape: "capsule"
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 10
            RowLayout {
                spacing: 6
                SymbolImage { name: "record.circle"; color: group.ForegroundStyle.primary }
                Text { text: "Recording"; font.pixelSize: TextStyles.body; color: group.ForegroundStyle.primary }
            }
        }
        GlassIsland {
            shape: "circle"
            implicitWidth: 44
            implicitHeight: 44
            SymbolImage { name: "pause.fill"; color: group.ForegroundStyle.primary }
        }
    }
}
