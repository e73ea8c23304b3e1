pragma ComponentBehavior: Bound
// A horizontal glass capsule of icon buttons (56 × 44 each) that hovers
// over media; clear glass by default.
//   GlassFloatingBar { items: [{ systemImage: "plus" }, { systemImage: "star" }] }
import QtQuick
import Orvia.theme
import Orvia.glass

Item {
    id: bar

    // Items { systemImage, action } shown left to right.
    property var items: []
    // Default OrviaGlassVariant.Clear.
    property int variant: OrviaGlassVariant.Clear

    implicitWidth: 56 * row.count
    implicitHeight: 44

    LiquidGlass {
        anchors.fill: parent
        shape: "capsule"
        variant: bar.variant
        interactive: true
    }
    Row {
        Repeater {
            id: row
            model: bar.items
            delegate: GlassIconButton {
                required property var modelData
                width: 56
                height: 44
                symbolSize: 18
                item: modelData
            }
        }
    }
}
