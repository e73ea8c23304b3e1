// The compare page in one of its states, over the fake engine: "empty",
// "oneFolder", "comparing", "failed" (folder B cannot be read), "result" (a
// filter on, a folder expanded, a row selected) or "unread" (a result with
// entries the walks could not read, their sheet open).
import QtQuick
import Orvia
import Kelvaro.Widgets
import Kelvaro.Compare
import KelvaroFixtures

Item {
    id: shot

    property string stage: "empty"
    property bool instrument: false

    Environment.instrumentStyle: shot.instrument

    InstrumentBackdrop {
        anchors.fill: parent
        visible: shot.instrument
    }

    CompareFixture {
        id: fixture
    }

    SplitPaneCompareView {
        id: page
        anchors.fill: parent
        viewModel: fixture.viewModel
    }

    Connections {
        target: page.treeA
        enabled: shot.stage === "result"
        function onRowsRebuilt() {
            for (let i = 0; i < page.treeA.count; ++i) {
                if (page.treeA.data(page.treeA.index(i, 0), FileTreeModel.NameRole) === "docs")
                    page.treeA.toggle(i)
            }
        }
    }

    Component.onCompleted: {
        // A still picture: folders shown open, not opening.
        Appearance.reduceMotion = true
        // The instrument surface is drawn on its dark navy.
        if (shot.instrument)
            shot.Environment.colorScheme = "dark"
        const vm = fixture.viewModel
        if (shot.stage === "empty")
            return
        vm.folderA = "/home/alex/Projects/site"
        if (shot.stage === "oneFolder")
            return
        vm.folderB = "/media/backup/Projects/site"
        if (shot.stage === "comparing") {
            fixture.holdRuns()
            vm.compare()
            fixture.waitForHeldRun(12840, "/home/alex/Projects/site/assets/fonts/web/woff")
            return
        }
        if (shot.stage === "failed")
            fixture.refuseFolder(vm.folderB, 13)  // EACCES
        if (shot.stage === "unread")
            fixture.useSampleReportWithUnread()
        if (shot.stage === "result") {
            page.activeFilter = "identical"
            page.selectedFile = "A-README.md"
        }
        vm.compare()
    }

    Connections {
        target: fixture.viewModel
        enabled: shot.stage === "unread"
        function onStatusChanged() {
            if (fixture.viewModel.status === "complete")
                fixture.viewModel.openSkippedList()
        }
    }
}
