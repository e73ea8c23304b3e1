// The workspace with the sheet of the entries the scan skipped, over the
// map drawn as a treemap (packed bubbles sit under the sheet).
ScanShot {
    id: shot
    mapStyle: "treemap"
    ready: shot.model.skipped.list !== null && shot.model.skipped.list.loaded
    onScanned: shot.model.skipped.open()
}
