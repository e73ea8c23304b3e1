// The report of a real Trash run: two items moved, the map on what stays.
ScanShot {
    id: shot
    // Ready once the run has reported and the level is loaded again.
    ready: shot.model.trashJob.hasReport
    onScanned: {
        shot.model.toggleTray(shot.sample.nodeNamed("node_modules"))
        shot.model.toggleTray(shot.sample.nodeNamed("x.part"))
        shot.model.reviewTray()
        shot.model.runTrashJob()
    }
}
