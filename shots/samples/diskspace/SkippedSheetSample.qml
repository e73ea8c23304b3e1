// The workspace with the sheet of the entries the scan skipped, over the
// map drawn as a treemap (packed bubbles sit under the sheet).
ScanShot {
    id: shot
    mapStyle: "treemap"
    ready: shot.model.skippedList !== null && shot.model.skippedList.loaded
    onScanned: shot.model.openSkippedList()
}
