// The volume header's rows on the first results after the start form, from
// a real scan of a small tree in the run's temporary home: each text is
// laid out as it is, not as the hidden, empty header had it.
import QtQuick
import QtTest
import Kelvaro.Diskspace
import KelvaroFixtures

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceScanSample {
        id: scanSample
    }
    DiskSpaceView {
        id: view
        anchors.fill: parent
        viewModel: scanSample.model
    }

    TestCase {
        name: "HeaderLayout"
        when: windowShown

        // Each visible piece of a row ends, with the row's spacing, before
        // the next one begins.
        function checkRowApart(row) {
            const pieces = []
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].visible && row.children[i].implicitWidth > 0)
                    pieces.push(row.children[i])
            pieces.sort((a, b) => a.x - b.x)
            for (let i = 1; i < pieces.length; ++i) {
                const before = pieces[i - 1]
                const ends = before.x + Math.max(before.width, before.implicitWidth)
                verify(ends + row.spacing <= pieces[i].x + 0.5, (before.objectName || before.text) + " ends at " + ends
                       + ", " + (pieces[i].objectName || pieces[i].text) + " starts at " + pieces[i].x)
            }
        }

        function checkHeader() {
            const header = findChild(view, "volumeHeader")
            verify(header.visible)
            for (const name of ["volumeTitle", "scannedLine"]) {
                const text = findChild(header, name)
                verify(text.text !== "", name)
                checkRowApart(text.parent)
            }
        }

        function test_rowsApartOnFirstResultsAndAfterRescan() {
            waitForRendering(view)
            verify(findChild(view, "startFace").visible)
            scanSample.scan()
            tryVerify(() => scanSample.scans === 1, 20000)
            waitForRendering(view)
            checkHeader()
            scanSample.changeTree()
            scanSample.scan()
            tryVerify(() => scanSample.scans === 2, 20000)
            waitForRendering(view)
            checkHeader()
        }
    }
}
