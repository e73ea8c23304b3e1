// Catalogue preview: one small filled button per role, titled with it, on a
// plate: the accent roles would melt into the blue stage.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.glass
import Orvia.catalogue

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
