// Catalogue preview of the surface styles: one pinned tile per style.
import QtQuick
import Orvia

Row {
    spacing: 10

    Repeater {
        model: [SurfaceStyle.LiquidGlass, SurfaceStyle.Frosted, SurfaceStyle.UltraThin, SurfaceStyle.Solid]
        Item {
            width: 100
            height: 80
            SurfaceBackground {
                anchors.fill: parent
                style: modelData
                cornerRadius: 12
            }
            Column {
                anchors.centerIn: parent
                spacing: 4
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: ThemeVocabulary.surfaceStyles[modelData].symbol
                    font.pixelSize: 10
                    color: AppTheme.textSecondary
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: ThemeVocabulary.surfaceStyles[modelData].title
                    font.pixelSize: 10
                    color: AppTheme.textPrimary
                }
            }
        }
    }
}
