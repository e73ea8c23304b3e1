// The disk-space start form with two folders chosen.
import QtQuick
import Kelvaro
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.model.folders = ["/home/sample/Projects", "/home/sample/Movies"]
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
