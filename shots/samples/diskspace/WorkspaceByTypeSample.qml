// The workspace's map grouped by file type, in bubbles, with a file in the
// cleanup tray and another selected.
import QtQuick
import Kelvaro

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.open()
    }
    Connections {
        target: sample.model
        // Adopting the results settles the tray first; the sections load last.
        function onSectionsLoadedChanged() {
            if (sample.model.sectionsLoaded && sample.model.groupBy === "folder")
                sample.model.groupBy = "type"
        }
        function onLevelChanged() {
            if (sample.model.groupBy === "type" && sample.model.hasLevel && sample.model.trayCount === 0) {
                sample.model.clickMapItem("file-20", Qt.ShiftModifier)
                sample.model.clickMapItem("file-7", Qt.NoModifier)
            }
        }
    }
    DiskSpaceView {
        anchors.fill: parent
        viewModel: sample.model
    }
}
