// The workspace's map drawn as a treemap, by folder, with a folder and a
// file in the cleanup tray.
import QtQuick
import Kelvaro

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
        Component.onCompleted: {
            sample.model.mapStyle = "treemap"
            sample.open()
        }
    }
    Connections {
        target: sample.model
        // Adopting the results settles the tray first; the sections load last.
        function onSectionsLoadedChanged() {
            if (!sample.model.sectionsLoaded)
                return
            sample.model.clickMapItem("dir-2", Qt.ShiftModifier)
            sample.model.clickMapItem("file-7", Qt.ShiftModifier)
        }
    }
    DiskSpaceView {
        anchors.fill: parent
        viewModel: sample.model
    }
}
