// Catalogue preview of the in-app text sizes: each size's title and
// subtitle drawn at that size, on a plate: secondary text is lost on the
// stage's light blue in dark.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.theme

PreviewPlate {
    Column {
        spacing: 8

        Repeater {
            model: ThemeVocabulary.textSizes
            Row {
                id: sizeRow
                required property var modelData
                spacing: 8
                Text {
                    id: sizeTitle
                    text: sizeRow.modelData.title
                    font.pixelSize: 13 * sizeRow.modelData.textScale
                    font.weight: Font.DemiBold
                    color: ForegroundStyle.primary
                }
                Text {
                    anchors.baseline: sizeTitle.baseline
                    text: sizeRow.modelData.subtitle
                    font.pixelSize: 10 * sizeRow.modelData.textScale
                    color: ForegroundStyle.secondary
                }
            }
        }
    }
}
