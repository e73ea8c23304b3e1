// The disk-space screen over the real engine scanning a small tree in the
// run's temporary home. It scans at once (unless `autoScan` is off) and says
// `scanned` each time a scan, its first level and its sections are in; the
// shot is taken once `ready` is set, the screen is idle and the map painted.
import QtQuick
import Kelvaro.Diskspace
import KelvaroFixtures
import "mappaint.js" as MapPaint

Item {
    id: shot
    width: 1100
    height: 750

    property bool autoScan: true
    // Set before the scan: the shots share one home, where the model keeps
    // the last map style.
    property string mapStyle: "bubbles"
    property string groupBy: "folder"
    property bool ready: false
    readonly property DiskSpaceScanSample sample: scanSample
    readonly property DiskSpaceViewModel model: scanSample.model
    property QtObject mapCanvas: null
    readonly property bool shotReady: ready && (!autoScan || (scanSample.idle && mapCanvas !== null && !mapCanvas.empty))

    signal scanned(int scans)

    // The map's top group and its item labelled `label`, for a tap on the
    // "more" piece inside it.
    function openRemainderIn(label) {
        const group = shot.model.map.mapGroups[0]
        for (const item of group.items) {
            if (item.label === label && item.rest)
                shot.model.openMapRemainder(item.id, group.id, item.children.length, item.rest.count, item.rest.size)
        }
    }

    DiskSpaceScanSample {
        id: scanSample
    }
    Connections {
        target: scanSample
        property int told: 0
        function onIdleChanged() {
            if (scanSample.idle && scanSample.scans > told) {
                told = scanSample.scans
                shot.scanned(told)
            }
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: scanSample.model
        Component.onCompleted: shot.mapCanvas = MapPaint.paintAtOnce(view)
    }
    Component.onCompleted: {
        scanSample.model.map.mapStyle = shot.mapStyle
        scanSample.model.map.groupBy = shot.groupBy
        if (shot.autoScan)
            scanSample.scan()
    }
}
