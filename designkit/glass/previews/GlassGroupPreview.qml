// Catalogue preview: a plus and a minus circle of glass in one group.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

GlassGroup {
    id: group

    spacing: 10

    Row {
        spacing: 10
        Repeater {
            model: ["plus", "minus"]
            GlassIsland {
                id: island
                required property string modelData
                shape: "circle"
                implicitWidth: 44
                implicitHeight: 44
                SymbolImage { name: island.modelData; color: group.ForegroundStyle.primary }
            }
        }
    }
}
