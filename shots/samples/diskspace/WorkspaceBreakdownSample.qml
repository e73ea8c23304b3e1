// The workspace on its breakdown section: the volume header, the largest
// folders and files, one folder in the cleanup tray.
import QtQuick
import Kelvaro
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750
    // Grabbed once the answers are in.
    property bool shotReady: sample.model.section === "breakdown" && sample.model.trayCount > 0

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.open()
    }
    Connections {
        target: sample.model
        function onSectionsLoadedChanged() {
            if (!sample.model.sectionsLoaded)
                return
            sample.model.section = "breakdown"
            sample.model.toggleTray(sample.model.largestFoldersList.at(1))
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
