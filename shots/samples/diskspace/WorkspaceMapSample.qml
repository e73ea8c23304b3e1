// The workspace on its map section after a real scan: the toolbar, the
// bubbles of the level with a folder and a file in the cleanup tray, the
// help line and the tray bar.
import QtQuick

ScanShot {
    id: shot
    onScanned: {
        shot.model.clickMapItem(shot.sample.keyOf("node_modules"), Qt.ShiftModifier)
        shot.model.clickMapItem(shot.sample.keyOf("trip.mov"), Qt.ShiftModifier)
        shot.ready = true
    }
}
