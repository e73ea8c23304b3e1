// The duplicate folders page over the fixture's sample results, in one of
// its states: "ticked" (a whole set ticked, a copy ticked by hand and a
// copy that may not be ticked), "pairs" (overlapping pairs, the redundant
// side ticked), "review" (the review sheet over a ticked selection) or
// "report" (the amber report of a delete that stopped with a failure).
import QtQuick
import Orvia
import Kelvaro.Duplicates
import KelvaroFolderFixtures

Item {
    id: shot

    property string stage: "ticked"
    // The shot is taken once the page's answers are in: the sets or pairs,
    // and the review sheet when asked for.
    readonly property bool shotReady: !fixture.findings.loading
                                      && (shot.stage !== "review" || page.reviewing)
                                      && (shot.stage !== "report"
                                          || (fixture.findings.ticked.run.report.shown
                                              && !fixture.findings.ticked.run.busy))

    FolderScreenFixture {
        id: fixture
    }

    FolderResultsView {
        id: page
        anchors.fill: parent
        viewModel: fixture.viewModel
        model: fixture.findings
    }

    Component.onCompleted: {
        Appearance.reduceMotion = true
        fixture.useSample()
        fixture.scan()
        fixture.settle()
        const findings = fixture.findings
        if (shot.stage === "pairs") {
            findings.filters.kind = "overlapping"
            fixture.settle()
            fixture.tickPairSide(true)
            return
        }
        // The edited copy inside the first set's backup is ticked with its
        // whole set; ticking the desktop copy by hand leaves the first copy
        // no untouched copy to rely on.
        findings.ticked.toggleSetAt(3)
        fixture.settle()
        fixture.tickCopy(0, "/home/alex/Desktop/2019 Summer Holiday in Portugal")
        if (shot.stage === "report") {
            fixture.useReport({ deleted: 1, freed: 12400000000, cancelled: true, skipped: 1, failedCount: 1,
                                failed: [["/home/alex/Backup/Old laptop/Pictures/2019 Summer Holiday in Portugal",
                                          "Permission denied"]] })
            findings.ticked.deleteSelection(true)
        }
    }

    // The sheet opens once the page is in its window.
    readonly property bool inWindow: shot.Window.window !== null
    onInWindowChanged: {
        if (shot.inWindow && shot.stage === "review")
            page.reviewing = true
    }
}
