// Catalogue preview: the six kinds of the kit button, each titled with its
// kind, in the theme's accent, on a plate of the scheme's window colour: the
// tinted, bordered and plain kinds draw their titles in the accent, which
// the catalogue's blue backdrop would swallow.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.theme.previews
import Orvia.glass

PreviewPlate {
    Column {
        id: kinds
        spacing: 10

        Repeater {
            model: [["filled", "tinted", "bordered"], ["glass", "glassProminent", "plain"]]
            Row {
                id: kindRow
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: kindRow.modelData
                    OrviaButton {
                        required property string modelData
                        text: modelData
                        kind: modelData
                        size: "medium"
                    }
                }
            }
        }
    }
}
