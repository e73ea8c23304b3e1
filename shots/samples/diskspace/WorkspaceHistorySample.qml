// The workspace on its history section: four scans of the same folders,
// what grew and what shrank since the previous one.
import QtQuick
import Kelvaro
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750
    // Grabbed once the answers are in.
    property bool shotReady: sample.model.section === "history"

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.open()
    }
    Connections {
        target: sample.model
        function onSectionsLoadedChanged() {
            if (sample.model.sectionsLoaded)
                sample.model.section = "history"
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
