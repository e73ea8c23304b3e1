// The workspace with the sheet of a "more" piece of the map.
import QtQuick
import Kelvaro
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750
    // Grabbed once the answers are in.
    property bool shotReady: sample.model.remainderList !== null && !sample.model.loadingLevel

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.open()
    }
    Connections {
        target: sample.model
        function onSectionsLoadedChanged() {
            if (sample.model.sectionsLoaded)
                sample.model.openMapRemainder("", "all", 2, 6, 7560000000)
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
