// Failures while results are shown: a Trash run the engine refuses and a
// level that cannot be loaded show their text in the workspace's banner
// until the next action, and a first level that fails shows its text where
// the spinner was.
import QtQuick
import QtTest
import Kelvaro.Diskspace
import KelvaroFixtures

Item {
    id: root
    width: 1100
    height: 750

    DiskSpaceSample {
        id: sample
    }
    DiskSpaceWorkspace {
        id: workspace
        anchors.fill: parent
        viewModel: sample.model
    }

    DiskSpaceSample {
        id: unreadable
    }
    DiskSpaceMapArea {
        id: area
        width: 600
        height: 400
        visible: false
        viewModel: unreadable.model
    }

    TestCase {
        name: "Failures"
        when: windowShown

        readonly property string refused: "too many items at once (10001; at most 10000)"

        function initTestCase() {
            sample.open()
            tryVerify(() => sample.model.map.hasLevel && !sample.model.map.loadingLevel)
        }

        function test_refusedTrashRunShowsTheBanner() {
            const banner = findChild(workspace, "errorBanner")
            verify(!banner.visible)
            sample.failCall("trash", refused)
            sample.model.confirmTrashNode(sample.node("dir", 1, "/home/sample/one", 1500000, 3, "code"))
            sample.model.runTrashJob()
            tryVerify(() => !sample.model.trashJob.running)
            sample.failCall("trash", "")
            compare(sample.model.scan.errorMessage, refused)
            verify(banner.visible)
            compare(banner.message, refused)
            verify(!sample.model.trashJob.active)
            // The map stays, and the banner goes with the next action.
            verify(findChild(workspace, "spaceMap").visible)
            sample.model.map.groupBy = "type"
            verify(!banner.visible)
            tryVerify(() => !sample.model.map.loadingLevel)
            sample.model.map.groupBy = "folder"
            tryVerify(() => !sample.model.map.loadingLevel)
        }

        function test_failedLevelLoadShowsTheBanner() {
            const banner = findChild(workspace, "errorBanner")
            sample.failCall("children", "the results file is damaged")
            sample.model.map.groupBy = "size"
            tryVerify(() => !sample.model.map.loadingLevel)
            sample.failCall("children", "")
            verify(banner.visible)
            compare(banner.message, "the results file is damaged")
            sample.model.map.groupBy = "folder"
            verify(!banner.visible)
            tryVerify(() => !sample.model.map.loadingLevel)
        }

        // The banner of a damaged results file fits the page of the
        // smallest window with the rest of the workspace: nothing runs past
        // its foot, where the status line lies.
        function test_bannerFitsTheSmallestPage() {
            const banner = findChild(workspace, "errorBanner")
            workspace.anchors.fill = undefined
            workspace.width = 900
            workspace.height = 573
            sample.failCall("children", "the results file is damaged")
            sample.model.map.groupBy = "size"
            tryVerify(() => !sample.model.map.loadingLevel)
            sample.failCall("children", "")
            verify(banner.visible)
            waitForRendering(workspace)
            const column = banner.parent
            for (let i = 0; i < column.children.length; ++i) {
                const part = column.children[i]
                if (!part.visible)
                    continue
                const foot = part.mapToItem(workspace, 0, part.height).y
                verify(foot <= workspace.height - 12 + 0.5, (part.objectName || String(part)) + " ends at " + foot)
            }
            sample.model.map.groupBy = "folder"
            tryVerify(() => !sample.model.map.loadingLevel)
            workspace.anchors.fill = root
        }

        function test_failedFirstLevelReplacesTheSpinner() {
            area.visible = true
            unreadable.failCall("children", "the results file is damaged")
            unreadable.open()
            tryVerify(() => unreadable.model.header.hasOverview && !unreadable.model.map.loadingLevel)
            verify(!unreadable.model.map.hasLevel)
            const failure = findChild(area, "levelFailure")
            tryVerify(() => failure.visible)
            compare(failure.text, "the results file is damaged")
            verify(!findChild(area, "levelSpinner").visible)
            verify(!findChild(area, "spaceMap").visible)
        }
    }
}
