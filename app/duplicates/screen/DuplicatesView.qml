// The Duplicates tab: the setup form, the running scan, the results or the
// failure, by the model's status. Each showing reopens saved results, and a
// folder handed in as the seed becomes a new setup with that folder alone.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvaro
import Orvia.platform

Item {
    id: view

    // The window's duplicate model.
    required property DuplicateScanViewModel viewModel
    // A folder handed in by the window; empty for none. The screen empties
    // it as soon as it has taken it and says so with seedTaken(), so the
    // window can empty its own store (and keep feeding this property with a
    // Binding element).
    property string seed: ""

    // The seed was taken (applied or dropped) and emptied.
    signal seedTaken()

    // A delete of files or folders is running.
    readonly property var removing: view.viewModel.removing
    readonly property var removingFolders: view.viewModel.folderFindings.removing
    readonly property bool deleting: view.removing.running === true || view.removingFolders.running === true
    // The results page.
    readonly property ResultsWorkspace workspace: resultsPage
    // The restore of this showing has ended, so a seed change is handled at
    // once.
    property bool shown: false

    // A seed replaces whatever the screen shows with a new setup of that
    // folder alone; it is dropped while a scan or a delete runs.
    function handleSeed() {
        if (view.seed === "")
            return
        const folder = view.seed
        view.seed = ""
        view.seedTaken()
        if (view.viewModel.status === "scanning" || view.deleting)
            return
        view.viewModel.newScan()
        view.viewModel.setup.setFolders([folder])
    }
    function appear() {
        view.shown = false
        view.viewModel.restoreSaved()
    }

    onSeedChanged: if (view.shown) view.handleSeed()
    onVisibleChanged: {
        if (view.visible)
            view.appear()
        else
            view.shown = false
    }
    Component.onCompleted: if (view.visible) view.appear()

    Connections {
        target: view.viewModel
        function onRestoreEnded() {
            if (!view.visible)
                return
            view.shown = true
            view.handleSeed()
        }
    }

    ScrollView {
        objectName: "setupFace"
        anchors.fill: parent
        visible: view.viewModel.face === "setup"
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        ScanSetupForm {
            width: parent.width
            viewModel: view.viewModel
        }
    }

    ScanProgressView {
        objectName: "progressFace"
        anchors.fill: parent
        visible: view.viewModel.face === "progress"
        model: view.viewModel.progressView
        onCancel: view.viewModel.cancel()
    }

    ResultsWorkspace {
        id: resultsPage
        objectName: "resultsFace"
        anchors.fill: parent
        visible: view.viewModel.face === "files"
        // The shown page has the keyboard.
        focus: visible
        viewModel: view.viewModel
        // The sheets start closed each time results are shown.
        onVisibleChanged: {
            resultsPage.reviewing = false
            resultsPage.editingRules = false
        }
    }

    // Whole duplicate folders in place of the file results, while chosen and
    // while the open results carry folder analysis.
    FolderResultsView {
        id: folderPage
        objectName: "folderFace"
        anchors.fill: parent
        visible: view.viewModel.face === "folders"
        focus: visible
        viewModel: view.viewModel
        model: view.viewModel.folderFindings
        // The review sheet starts closed each time the page is shown.
        onVisibleChanged: folderPage.reviewing = false
    }

    // What the scan could not read, from either results page.
    ScanSkippedSheet {
        objectName: "skippedSheet"
        viewModel: view.viewModel
        colorScheme: view.Environment.colorScheme
        // The page it was opened from has the keyboard again.
        onClosed: {
            if (resultsPage.visible)
                resultsPage.takeKeys()
            else if (folderPage.visible)
                folderPage.forceActiveFocus()
        }
    }

    ColumnLayout {
        objectName: "failureFace"
        anchors.fill: parent
        anchors.margins: 20
        visible: view.viewModel.face === "failure"
        spacing: 16

        Item { Layout.fillHeight: true }
        ErrorBanner {
            objectName: "failureBanner"
            Layout.alignment: Qt.AlignHCenter
            title: "Scan Failed"
            message: view.viewModel.errorMessage !== "" ? view.viewModel.errorMessage : "No reason was reported."
        }
        PillButton {
            objectName: "startOverButton"
            Layout.alignment: Qt.AlignHCenter
            text: "Start Over"
            onClicked: view.viewModel.newScan()
        }
        Item { Layout.fillHeight: true }
    }
}
