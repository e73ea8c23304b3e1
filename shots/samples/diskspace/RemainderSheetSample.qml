// The workspace with the sheet of the photos the map's "more" piece holds,
// over the map drawn as a treemap: packed bubbles sit in the middle, under
// the sheet.
ScanShot {
    id: shot
    mapStyle: "treemap"
    ready: shot.model.remainder.list !== null && shot.model.remainder.list.count === shot.model.remainder.list.itemCount
    onScanned: shot.openRemainderIn("Photos")
}
