// The compare page in one of its states, over the fake engine: "empty",
// "oneFolder", "comparing", "failed" or "result" (a filter on, a folder
// expanded, a row selected).
import QtQuick
import Orvia
import Kelvaro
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
            fixture.failRuns()
        if (shot.stage === "result") {
            page.activeFilter = "identical"
            page.selectedFile = "A-README.md"
        }
        vm.compare()
    }
}
