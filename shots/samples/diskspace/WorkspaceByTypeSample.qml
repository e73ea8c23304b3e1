// The workspace's map grouped by file type, in bubbles, with a file in the
// cleanup tray and another selected.
import QtQuick

ScanShot {
    id: shot
    groupBy: "type"
    onScanned: {
        shot.model.clickMapItem(shot.sample.keyOf("typescript.js"), Qt.ShiftModifier)
        shot.model.clickMapItem(shot.sample.keyOf("trip.mov"), Qt.NoModifier)
        shot.ready = true
    }
}
