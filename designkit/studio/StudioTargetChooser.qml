// The studio's target chooser: one chip per offered target, as many to a row
// as fit at 100 points or more, stretched to share the row.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvia

GridLayout {
    id: chooser

    // The studio's state; required.
    property ThemeStudioModel studio

    columns: Math.max(1, Math.floor((chooser.width + 6) / 106))
    columnSpacing: 6
    rowSpacing: 6

    Repeater {
        model: chooser.studio ? chooser.studio.availableTargets : []
        StudioTargetChip {
            required property var modelData
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            studio: chooser.studio
            info: modelData
        }
    }
}
