// Catalogue preview of the surface styles: one pinned tile per style, its
// symbol above its title.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Row {
    spacing: 10

    Repeater {
        model: [SurfaceStyle.LiquidGlass, SurfaceStyle.Frosted, SurfaceStyle.UltraThin, SurfaceStyle.Solid]
        Item {
            id: tile
            required property int modelData
            width: 100
            height: 80
            SurfaceBackground {
                anchors.fill: parent
                style: tile.modelData
                cornerRadius: 12
            }
            Column {
                anchors.centerIn: parent
                spacing: 4
                SymbolImage {
                    objectName: "tileSymbol"
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: ThemeVocabulary.surfaceStyles[tile.modelData].symbol
                    size: TextStyles.caption
                    color: ForegroundStyle.primary
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: ThemeVocabulary.surfaceStyles[tile.modelData].title
                    font.pixelSize: TextStyles.caption
                    color: ForegroundStyle.primary
                }
            }
        }
    }
}
