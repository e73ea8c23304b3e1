// Catalogue preview: the six spacing tokens as tinted squares twice their
// size, each over its name and value, on a plate: accent squares vanish on
// the blue stage.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.theme.previews
import Orvia.glass

PreviewPlate {
    Row {
        id: tokens

        spacing: 12

        Repeater {
            model: [
                { name: "xs", value: DS.xs }, { name: "sm", value: DS.sm }, { name: "md", value: DS.md },
                { name: "lg", value: DS.lg }, { name: "xl", value: DS.xl }, { name: "xxl", value: DS.xxl }
            ]
            Column {
                id: swatch
                required property var modelData
                anchors.bottom: parent.bottom
                spacing: 4
                Rectangle {
                    objectName: "token"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: swatch.modelData.value * 2
                    height: width
                    radius: 8
                    color: Glass.opacity(AppTheme.accent, 0.6)
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: swatch.modelData.name + " " + Math.round(swatch.modelData.value)
                    font.pixelSize: TextStyles.caption2
                    font.family: "monospace"
                    color: tokens.ForegroundStyle.primary
                }
            }
        }
    }
}
