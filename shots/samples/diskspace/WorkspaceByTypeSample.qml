// The workspace's map grouped by file type, in bubbles, with a file in the
// cleanup tray and another selected.
import QtQuick
import Kelvaro
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750
    // Grabbed once the answers are in.
    property bool shotReady: sample.model.trayCount > 0 && sample.model.selectedKey !== "" && !sample.model.loadingLevel

    DiskSpaceSample {
        id: sample
        Component.onCompleted: {
            sample.model.groupBy = "type"
            sample.open()
        }
    }
    Connections {
        target: sample.model
        // Adopting the results settles the tray first; the sections load last.
        function onSectionsLoadedChanged() {
            if (!sample.model.sectionsLoaded)
                return
            sample.model.clickMapItem("file-20", Qt.ShiftModifier)
            sample.model.clickMapItem("file-7", Qt.NoModifier)
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
