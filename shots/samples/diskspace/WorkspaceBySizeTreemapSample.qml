// The workspace's map grouped by file size, as a treemap: a captioned
// group per size band.
import QtQuick

ScanShot {
    id: shot
    groupBy: "size"
    mapStyle: "treemap"
    onScanned: shot.ready = true
}
