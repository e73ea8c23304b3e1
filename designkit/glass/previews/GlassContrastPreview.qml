// Catalogue preview: one slab each for the boosts 0, 0.5 and 1, each holding
// its caption, a badge and a floater dressed by that boost.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.glass

Row {
    spacing: 12

    Repeater {
        model: [{ boost: 0, caption: "boost 0.0" }, { boost: 0.5, caption: "boost 0.5" },
                { boost: 1, caption: "boost 1.0" }]
        GlassSlab {
            id: slab
            required property var modelData
            GlassBoost.boost: modelData.boost
            cornerRadius: 18
            padding: 12
            ColumnLayout {
                id: cell
                readonly property glassWidgetStyle style: Glass.styleOf(cell.Environment.glassWidgetStyle)
                spacing: 6
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: slab.modelData.caption
                    font.pixelSize: TextStyles.caption
                    font.family: "monospace"
                    color: cell.style.label
                }
                PillBadge {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Badge"
                    color: "#30B0C7"
                }
                Floater {
                    id: floater
                    Layout.alignment: Qt.AlignHCenter
                    cornerRadius: 10
                    padding: 8
                    Text {
                        text: "Floater"
                        font.pixelSize: TextStyles.caption
                        color: Glass.styleOf(floater.Environment.glassWidgetStyle).label
                    }
                }
            }
        }
    }
}
