// Catalogue preview: the steps of the proportional scale at base 15 and the
// golden ratio as bars (capped at 80), each over its name and rounded value,
// on a plate: accent bars vanish on the blue stage.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.theme.previews
import Orvia.glass

PreviewPlate {
    Row {
        id: steps

        readonly property real base: 15
        readonly property real ratio: 1.618033988749895

        spacing: 10

        Repeater {
            model: [
                { name: "xs", step: -3 }, { name: "sm", step: -2 }, { name: "md", step: -1 },
                { name: "lg", step: 0 }, { name: "xl", step: 1 }, { name: "xxl", step: 2 }
            ]
            Column {
                id: bar
                required property var modelData
                readonly property real value: Glass.scaleStep(modelData.step, steps.base, steps.ratio)
                anchors.bottom: parent.bottom
                spacing: 4
                Rectangle {
                    objectName: "step"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: Math.min(bar.value, 80)
                    radius: Math.min(width / 2, Glass.scaleStep(-2, steps.base, steps.ratio))
                    color: Glass.opacity(AppTheme.accent, 0.6)
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: bar.modelData.name + " " + Math.round(bar.value)
                    font.pixelSize: TextStyles.caption2
                    font.family: "monospace"
                    color: steps.ForegroundStyle.primary
                }
            }
        }
    }
}
