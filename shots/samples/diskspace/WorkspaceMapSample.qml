// The workspace on its map section: the toolbar, the map of the level with
// one item in the cleanup tray, the help line and the tray bar.
import QtQuick
import Kelvaro
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750
    // Grabbed once the answers are in.
    property bool shotReady: sample.model.trayCount > 0 && !sample.model.loadingLevel

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.open()
    }
    Connections {
        target: sample.model
        // Adopting the results settles the tray first; the sections load last.
        function onSectionsLoadedChanged() {
            if (sample.model.sectionsLoaded)
                sample.model.clickMapItem("file-7", Qt.ShiftModifier)
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
