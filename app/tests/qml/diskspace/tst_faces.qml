// The screen's faces by the model's status: the start form with nothing
// saved, the workspace once results are open, the start form again after
// "New Scan"; the scanning face's texts.
import QtQuick
import QtTest
import Kelvaro

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: sample.model
    }

    TestCase {
        name: "Faces"
        when: windowShown

        function face(name) {
            return findChild(view, name)
        }
        function shown() {
            return ["startFace", "progressFace", "failureFace", "resultsFace"].filter(n => face(n).visible)
        }

        function test_facesFollowTheStatus() {
            // Nothing saved: the restore leaves the start form.
            compare(sample.model.scan.status, "idle")
            compare(shown(), ["startFace"])
            sample.open()
            tryVerify(() => sample.model.scan.status === "complete")
            compare(shown(), ["resultsFace"])
            tryVerify(() => sample.model.map.hasLevel && !sample.model.map.loadingLevel)
            sample.model.newScan()
            compare(sample.model.scan.status, "idle")
            compare(shown(), ["startFace"])
        }

        function test_scanningFaceTexts() {
            const progress = face("progressFace")
            compare(progress.model, sample.model.scan.progressView)
            compare(sample.model.scan.progressView.title, "Measuring folders…")
            compare(sample.model.scan.progressView.headline, "Measuring folders…")
            compare(sample.model.scan.progressView.cancelTitle, "Cancel")
        }
    }
}
