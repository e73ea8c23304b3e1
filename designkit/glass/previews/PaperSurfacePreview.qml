// Catalogue preview: two paper cards on the paper canvas, its page rounded
// to a radius of 12. Opens in the light scheme, the case paper exists for.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

PaperCanvas {
    id: canvas

    padding: 18

    // The cards sit 18 inside, so rounding the page is the whole cut.
    Binding {
        target: canvas.background
        property: "radius"
        value: 12
    }

    // A Row, not a layout, holds the cards: Qt 6.4's layouts can lay out a
    // card the Repeater has just deleted.
    Row {
        spacing: 12
        Repeater {
            model: [{ label: "Revenue", value: "£12,480" }, { label: "Open quotes", value: "7" }]
            PaperSurface {
                id: card
                required property var modelData
                width: 170
                cornerRadius: 14
                padding: 14
                ColumnLayout {
                    spacing: 4
                    Text {
                        text: card.modelData.label
                        font.pixelSize: TextStyles.caption
                        color: card.ForegroundStyle.secondary
                    }
                    Text {
                        text: card.modelData.value
                        font.pixelSize: TextStyles.title2
                        font.weight: Font.DemiBold
                        color: card.ForegroundStyle.primary
                    }
                }
            }
        }
    }
}
