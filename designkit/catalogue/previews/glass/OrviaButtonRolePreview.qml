// Catalogue preview: one small filled button per role, titled with it.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.glass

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
