// Catalogue preview of the in-app text sizes: each size's title and
// subtitle drawn at that size.
import QtQuick
import Orvia

Column {
    spacing: 8

    Repeater {
        model: ThemeVocabulary.textSizes
        Row {
            spacing: 8
            Text {
                text: modelData.title
                font.pixelSize: 13 * modelData.textScale
                font.weight: Font.DemiBold
                color: ForegroundStyle.primary
            }
            Text {
                anchors.baseline: parent.children[0].baseline
                text: modelData.subtitle
                font.pixelSize: 10 * modelData.textScale
                color: ForegroundStyle.secondary
            }
        }
    }
}
