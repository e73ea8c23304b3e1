// The disk-space start form with two folders chosen.
import QtQuick
import Kelvaro

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.model.folders = ["/home/sample/Projects", "/home/sample/Movies"]
    }
    DiskSpaceView {
        anchors.fill: parent
        viewModel: sample.model
    }
}
