// Catalogue preview: secondary and tertiary text as the platform draws them
// and with readable text applied, on a plate of the window colour they are
// meant for. Opens in the light scheme, where they differ.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.theme.previews

PreviewPlate {
    Row {
        spacing: 28

        Repeater {
            model: [{ title: "system", readable: false }, { title: "readableText()", readable: true }]
            Column {
                id: sample
                required property var modelData
                ReadableText.enabled: modelData.readable
                spacing: 4
                Text {
                    text: sample.modelData.title
                    font.pixelSize: TextStyles.headline
                    font.bold: true
                    color: sample.ForegroundStyle.primary
                }
                Text {
                    text: "Secondary: build finished in 41s"
                    font.pixelSize: TextStyles.body
                    color: ForegroundStyle.secondary
                }
                Text {
                    text: "Tertiary: 3 warnings · 16:00"
                    font.pixelSize: TextStyles.caption
                    color: ForegroundStyle.tertiary
                }
            }
        }
    }
}
