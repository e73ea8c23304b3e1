// Catalogue preview: two glass circles in one group.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia

GlassGroup {
    spacing: 10
    Row {
        spacing: 10
        Repeater {
            model: 2
            LiquidGlass {
                width: 44
                height: 44
                shape: "circle"
            }
        }
    }
}
