// The workspace's map grouped by file size, in bubbles: a captioned cluster
// per size band.
import QtQuick

ScanShot {
    id: shot
    groupBy: "size"
    onScanned: shot.ready = true
}
