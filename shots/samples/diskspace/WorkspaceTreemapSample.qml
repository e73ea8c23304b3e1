// The workspace's map drawn as a treemap, by folder, with a folder and a
// file in the cleanup tray.
import QtQuick

ScanShot {
    id: shot
    mapStyle: "treemap"
    onScanned: {
        shot.model.clickMapItem(shot.sample.keyOf("Downloads"), Qt.ShiftModifier)
        shot.model.clickMapItem(shot.sample.keyOf("trip.mov"), Qt.ShiftModifier)
        shot.ready = true
    }
}
