// Catalogue preview: one small filled button per role, titled with it, on a
// plate: the accent roles would melt into the blue stage.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.theme.previews
import Orvia.glass

PreviewPlate {
    Row {
        spacing: 8

        Repeater {
            model: ["neutral", "primary", "confirm", "destructive", "warning"]
            OrviaButton {
                required property string modelData
                text: modelData
                role: modelData
                kind: "filled"
                size: "small"
            }
        }
    }
}
