// Catalogue preview: three round control tiles on a control slab.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.glass

ControlSlab {
    cornerRadius: 22
    baseOpacity: 0.55
    padding: 16

    Row {
        spacing: 12
        Repeater {
            model: ["wifi", "airplane", "moon.fill"]
            ControlTile {
                id: tile
                required property string modelData
                shape: "circle"
                interactive: true
                width: 56
                height: 56
                SymbolImage { name: tile.modelData; size: TextStyles.title3; color: "white" }
            }
        }
    }
}
