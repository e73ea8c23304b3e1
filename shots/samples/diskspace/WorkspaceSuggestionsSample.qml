// The workspace on its suggestions section: build output chosen, with its
// one folder and the explanation.
import QtQuick
import Kelvaro
import "mappaint.js" as MapPaint

Item {
    id: root
    width: 1100
    height: 750
    // Grabbed once the answers are in.
    property bool shotReady: sample.model.section === "suggestions"

    DiskSpaceSample {
        id: sample
        Component.onCompleted: sample.open()
    }
    Connections {
        target: sample.model
        function onSectionsLoadedChanged() {
            if (sample.model.sectionsLoaded)
                sample.model.section = "suggestions"
        }
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
        Component.onCompleted: MapPaint.paintAtOnce(view)
    }
}
