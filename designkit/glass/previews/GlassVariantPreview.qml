// Catalogue preview: a capsule on each glass variant, titled with it, then
// one on the variant and tint the theme holds.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Row {
    component Chip: Item {
        property alias text: label.text
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Text {
            id: label
            z: 1
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 10
            font.pixelSize: TextStyles.callout
            font.weight: Font.Medium
            color: ForegroundStyle.primary
        }
    }

    spacing: 12

    Repeater {
        model: ThemeVocabulary.glassVariants
        Chip {
            id: variantChip
            required property var modelData
            text: modelData.title
            LiquidGlass {
                anchors.fill: parent
                variant: variantChip.modelData.value
                shape: "capsule"
            }
        }
    }
    Chip {
        text: "Themed"
        ThemedLiquidGlass {
            anchors.fill: parent
            shape: "capsule"
        }
    }
}
