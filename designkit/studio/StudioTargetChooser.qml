// The studio's target chooser: one chip per offered target, as many to a row
// as fit at 100 points or more, stretched to share the row.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.studio

Item {
    id: chooser

    // The studio's state; required.
    property ThemeStudioModel studio
    // The width the chips share, known before the layout around places the
    // chooser (so its height is right in that same pass); default its width.
    property real availableWidth: chooser.width
    readonly property real spacing: 6
    readonly property int columns: Math.max(1, Math.floor((chooser.availableWidth + chooser.spacing) / (100 + chooser.spacing)))
    readonly property real chipWidth: Math.floor((chooser.availableWidth - (chooser.columns - 1) * chooser.spacing)
                                                 / chooser.columns)
    readonly property int rows: Math.ceil(chips.count / chooser.columns)
    readonly property real chipHeight: chips.count > 0 && chips.itemAt(0) ? chips.itemAt(0).implicitHeight : 0

    // The height of the wrapped rows, for the layout around.
    implicitHeight: chooser.rows * chooser.chipHeight + Math.max(0, chooser.rows - 1) * chooser.spacing

    Flow {
        anchors.fill: parent
        spacing: chooser.spacing
        Repeater {
            id: chips
            model: chooser.studio ? chooser.studio.availableTargets : []
            StudioTargetChip {
                required property var modelData
                width: chooser.chipWidth
                studio: chooser.studio
                info: modelData
            }
        }
    }
}
