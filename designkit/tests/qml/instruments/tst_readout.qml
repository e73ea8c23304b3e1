// The readout: capitals over "8" ghosts, proportions from its size, the
// label and value for accessibility, and no decoration under increased
// contrast.
import QtQuick
import QtTest
import Orvia
import "../looks.js" as Looks

TestCase {
    name: "InstrumentReadout"
    when: windowShown
    visible: true
    width: 400
    height: 120

    InstrumentReadout {
        id: readout
        x: 20; y: 20
        label: "Reclaim"
        value: "42.1 gb"
    }

    function look(data) {
        Appearance.preferredScheme = data.scheme
        Appearance.increasedContrast = data.increased
    }

    function cleanup() {
        Appearance.preferredScheme = ""
        Appearance.increasedContrast = false
        readout.size = 22
        readout.label = "Reclaim"
    }

    function test_face_data() { return Looks.all() }
    function test_face(data) {
        look(data)
        const face = readout.face
        compare(face.dotPitch, 2)
        fuzzyCompare(face.spacing, 13.2, 1e-9)
        fuzzyCompare(face.horizontalPadding, 9.9, 1e-9)
        fuzzyCompare(face.verticalPadding, 6.16, 1e-9)
        compare(face.valueGhost, "8888 88")
        compare(face.ghostOpacity, data.increased ? 0 : 0.12)
        compare(face.rimOpacity, data.increased ? 0.8 : 0.25)
        compare(readout.Accessible.name, "Reclaim")
        compare(readout.Accessible.description, "42.1 gb")
        verify(readout.implicitWidth > 100)
        waitForRendering(readout)
        const image = grabImage(readout)
        // The plate is near-black in every scheme.
        const corner = image.pixel(4, readout.height / 2)
        verify(corner.r < 0.3 && corner.b < 0.3, "plate " + corner)
    }

    function test_smallSizesKeepTheirPitch() {
        readout.size = 17.6
        compare(readout.face.dotPitch, 1.6)
        readout.size = 11
        compare(readout.face.dotPitch, 1.6)
        readout.size = 33
        compare(readout.face.dotPitch, 3)
    }

    function test_emptyLabelAndBadSize() {
        readout.label = ""
        verify(readout.implicitWidth > 0)
        readout.size = NaN
        verify(readout.implicitHeight > 0)
        readout.size = -4
        verify(readout.implicitHeight > 0)
        waitForRendering(readout)
    }
}
