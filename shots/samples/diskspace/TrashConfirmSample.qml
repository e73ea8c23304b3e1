// The Trash sheet for a cleanup of three items, over the map drawn as a
// treemap (packed bubbles sit under the sheet).
ScanShot {
    id: shot
    mapStyle: "treemap"
    onScanned: {
        shot.model.toggleTray(shot.sample.nodeNamed("node_modules"))
        shot.model.toggleTray(shot.sample.nodeNamed("trip.mov"))
        shot.model.toggleTray(shot.sample.nodeNamed("ubuntu.iso.part"))
        shot.model.reviewTray()
        shot.ready = true
    }
}
