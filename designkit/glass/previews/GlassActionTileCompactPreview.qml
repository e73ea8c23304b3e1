// Catalogue preview: two compact tiles in teal side by side, 380 wide.
import QtQuick
import QtQuick.Layouts
import Orvia.glass

RowLayout {
    width: 380
    spacing: 12
    GlassActionTile {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: "compact"
        icon: "folder.badge.plus"
        title: "Create a job"
        subtitle: "Organise scans by client/site"
        accent: "#30B0C7"
    }
    GlassActionTile {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: "compact"
        icon: "cube.transparent"
        title: "View the studio"
        subtitle: "Explore captured rooms in 3D"
        accent: "#30B0C7"
    }
}
