// The Duplicates tab: the setup form, the running scan, the results or the
// failure, by the model's status. Each showing reopens saved results.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: view

    // The window's duplicate model.
    required property DuplicateScanViewModel viewModel

    // The results page.
    readonly property ResultsWorkspace workspace: resultsPage

    onVisibleChanged: if (view.visible) view.viewModel.restoreSaved()
    Component.onCompleted: if (view.visible) view.viewModel.restoreSaved()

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
    SkippedSheet {
        objectName: "skippedSheet"
        list: view.viewModel.skippedList
        colorScheme: view.Environment.colorScheme
        onCloseRequested: view.viewModel.closeSkippedList()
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
