// The Compare tab: two folders chosen, compared and shown side by side as
// file trees, with the compare header above them once a result is held.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Compare

Item {
    id: page

    // The screen's model, given by the main window.
    required property CompareFoldersViewModel viewModel
    // The selection key shared by both trees ("A-notes.txt"); empty: none.
    property string selectedFile: ""
    // The status both trees are filtered by ("identical", "modified",
    // "only_a", "only_b"); empty: every file.
    property string activeFilter: ""

    // The rows of each side.
    readonly property FileTreeModel treeA: treeModelA
    readonly property FileTreeModel treeB: treeModelB

    // The model's status; idle while no model is set.
    readonly property string status: page.viewModel ? page.viewModel.status : "idle"
    readonly property bool dark: page.Environment.colorScheme === "dark"
    property color accent: page.dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color sky: AppColors.statusSky

    // A chip of the header: the same status again clears the filter.
    function toggleFilter(status: string) {
        page.activeFilter = page.activeFilter === status ? "" : status
    }

    // The folder chooser of one side; closing it without a folder changes
    // nothing.
    function chooseFolder(side: string) {
        const chosen = Files.chooseFolders(side === "A" ? qsTr("Select Folder A") : qsTr("Select Folder B"), false)
        if (chosen.length === 0)
            return
        if (side === "A")
            page.viewModel.folderA = chosen[0]
        else
            page.viewModel.folderB = chosen[0]
    }

    FileTreeModel {
        id: treeModelA
        viewModel: page.viewModel
        side: "A"
        filter: page.activeFilter
    }
    FileTreeModel {
        id: treeModelB
        viewModel: page.viewModel
        side: "B"
        filter: page.activeFilter
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CompareHeader {
            objectName: "compareHeader"
            Layout.fillWidth: true
            visible: page.viewModel !== null && page.viewModel.hasResult && page.status === "complete"
            viewModel: page.viewModel
            activeFilter: page.activeFilter
            accent: page.accent
            onToggleFilter: status => page.toggleFilter(status)
        }
        // What either side's walk could not read: a line that opens its list.
        Rectangle {
            objectName: "skippedBar"
            Layout.fillWidth: true
            implicitHeight: skippedLink.implicitHeight + 12
            visible: page.viewModel !== null && page.status === "complete" && page.viewModel.figures.skippedLine !== ""
            color: "transparent"

            UnreadLink {
                id: skippedLink
                objectName: "skippedLink"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                text: page.viewModel ? page.viewModel.figures.skippedLine : ""
                help: qsTr("List what is not in this comparison, and why")
                onClicked: page.viewModel.openSkippedList()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppColors.hairline(page.dark)
            }
        }

        // Comparing: the progress panel with its Cancel button.
        Item {
            id: comparing
            objectName: "comparing"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.status === "scanning"

            ScreenCard {
                anchors.centerIn: parent
                padding: 20

                ScanProgressPanel {
                    id: progressPanel
                    objectName: "progressPanel"
                    readonly property ScanProgressModel progress: page.viewModel ? page.viewModel.progressView : null
                    width: Math.min(comparing.width - 88, 420)
                    title: progress ? (progress.cancelling ? progress.headline : progress.title) : ""
                    detail: progress ? progress.counters : ""
                    counterValue: progress && progress.hasProgress ? progress.counterValue : "0"
                    tint: page.accent
                    fraction: progress && progress.hasFraction ? progress.fraction : undefined
                    path: progress && progress.path.length > 0 ? progress.path : undefined
                    stallNote: progress && progress.stallNote.length > 0 ? progress.stallNote : undefined
                    stallIsWarning: progress ? progress.stallIsWarning : false
                    Accessible.name: progress ? progress.accessibleLabel : ""

                    Button {
                        objectName: "cancelButton"
                        text: progressPanel.progress ? progressPanel.progress.cancelTitle : qsTr("Cancel")
                        enabled: progressPanel.progress ? !progressPanel.progress.cancelling : false
                        onClicked: page.viewModel.cancel()
                    }
                }
            }
        }

        // Failed: the banner and the way back.
        Item {
            objectName: "failure"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.status === "error"

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 432)
                spacing: 16

                ErrorBanner {
                    objectName: "errorBanner"
                    Layout.fillWidth: true
                    title: qsTr("Comparison Failed")
                    message: page.viewModel ? page.viewModel.errorText : ""
                }
                PillButton {
                    objectName: "startOverButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Start Over")
                    onClicked: page.viewModel.reset()
                }
            }
        }

        // Idle or complete: the two panes.
        RowLayout {
            objectName: "panes"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.status === "idle" || page.status === "complete"
            spacing: 0

            ComparePane {
                objectName: "paneA"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                tree: treeModelA
                badgeTitle: qsTr("Folder A")
                tint: page.accent
                faintTint: Qt.rgba(page.accent.r, page.accent.g, page.accent.b, 0.12)
                selectedFile: page.selectedFile
                accent: page.accent
                onChooseRequested: page.chooseFolder("A")
                onSelectionRequested: key => page.selectedFile = key
            }
            CompareDivider {
                Layout.fillHeight: true
            }
            ComparePane {
                objectName: "paneB"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                tree: treeModelB
                badgeTitle: qsTr("Folder B")
                tint: page.sky
                faintTint: AppColors.statusSkyFill
                selectedFile: page.selectedFile
                accent: page.accent
                onChooseRequested: page.chooseFolder("B")
                onSelectionRequested: key => page.selectedFile = key
            }
        }
    }

    CompareSkippedSheet {
        objectName: "skippedSheet"
        viewModel: page.viewModel
        colorScheme: page.Environment.colorScheme
    }
}
