// Whether the duplicate results page shows whole duplicate folders or
// duplicate files. Absent (and taking no space) until results with folder
// analysis are open.
import QtQuick
import Orvia.theme
import Kelvaro.Duplicates

SegmentedControl {
    id: control

    required property DuplicateScanViewModel viewModel

    readonly property bool shown: control.viewModel.overview.hasFolderFindings

    // Positioners and layouts skip it while it is hidden.
    visible: shown
    width: implicitWidth
    height: implicitHeight
    title: "Findings"
    help: "Whole duplicate folders, or duplicate files"
    options: [
        { value: "folders", text: control.viewModel.folderFindings.overview.foldersSegment },
        { value: "files", text: control.viewModel.folderFindings.overview.filesSegment }
    ]
    current: viewModel.findings
    onActivated: value => control.viewModel.findings = value
}
