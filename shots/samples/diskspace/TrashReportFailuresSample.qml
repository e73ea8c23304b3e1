// The Trash report of a run that stopped with failures listed (canned answers:
// a real run seldom fails).
import QtQuick
import Kelvaro.Diskspace
import KelvaroFixtures
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750
    // Grabbed once the answers are in.
    property bool shotReady: sample.model.trashJob.hasReport && !sample.model.trashJob.running && sample.model.sections.loaded && !sample.model.map.loadingLevel

    DiskSpaceSample {
        id: sample
        Component.onCompleted: {
            sample.setReport(2, 2712000000, 3, 3, true, 1, false)
            sample.open()
        }
    }
    Connections {
        target: sample.model.sections
        // Adopting the results settles the tray first; the sections load last.
        function onLoadedChanged() {
            if (!sample.model.sections.loaded)
                return
            sample.model.toggleTray(sample.node("dir", 2, "/home/sample/Projects/app/node_modules", 912000000, 48211, "code"))
            sample.model.toggleTray(sample.node("file", 7, "/home/sample/Movies/trip.mov", 1800000000, 1, "media"))
            sample.model.reviewTray()
            sample.model.runTrashJob()
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
