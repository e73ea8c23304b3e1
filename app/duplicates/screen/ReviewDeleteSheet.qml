// The last look before a delete: how many copies go and how much that
// frees, from which folders (each can be protected on the spot), and the
// choice between the Trash and deleting permanently. Escape or "Back"
// closes it without acting; Return never confirms.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates

Sheet {
    id: sheet

    required property DuplicateScanViewModel viewModel
    // Delete permanently rather than move to the Trash.
    property bool permanently: false

    // The sheet has closed, by "Back", Escape or confirm.
    signal dismissed()

    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property real count: sheet.viewModel.selection.selectedCount
    readonly property deletePlanFace plan: sheet.viewModel.selection.plan
    readonly property var locations: plan.locations
    readonly property bool canConfirm: sheet.viewModel.selection.canConfirmDelete

    function confirm() {
        const permanent = sheet.permanently
        sheet.close()
        sheet.viewModel.selection.deleteSelection(permanent)
    }

    width: 600
    padding: 22
    focus: true
    onCloseRequested: close()
    onClosed: dismissed()

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        width: sheet.availableWidth
        spacing: 14

        ColumnLayout {
            spacing: 3
            Text {
                objectName: "reviewTitle"
                text: DuplicateTexts.reviewTitle(sheet.count, sheet.permanently)
                font.pixelSize: 17
                font.weight: Font.Bold
                color: sheet.ink
            }
            Text {
                objectName: "reviewSubtitle"
                text: sheet.viewModel.selection.planLoading ? "Counting what would be deleted…"
                                                            : Formatters.byteCount(sheet.viewModel.selection.selectedBytes)
                                                    + ". One copy of each file is kept."
                font.pixelSize: 13
                color: sheet.secondary
            }
        }

        ColumnLayout {
            objectName: "locations"
            Layout.fillWidth: true
            visible: sheet.locations.length > 0
            spacing: 6
            Text {
                objectName: "locationsCaption"
                text: sheet.plan.caption
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: sheet.secondary
            }
            ListView {
                id: locationList
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 260)
                clip: true
                spacing: 4
                model: sheet.locations
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: Rectangle {
                    id: location
                    required property planLocationFace modelData
                    required property int index
                    objectName: "location:" + index
                    width: locationList.width
                    implicitHeight: locationRow.implicitHeight + 16
                    radius: 8
                    color: AppColors.subtleFill(sheet.dark)
                    RowLayout {
                        id: locationRow
                        x: 8
                        y: 8
                        width: parent.width - 16
                        spacing: 10
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                Text {
                                    objectName: "locationLabel"
                                    Layout.fillWidth: true
                                    text: location.modelData.label
                                    textFormat: Text.PlainText
                                    elide: Text.ElideMiddle
                                    font.pixelSize: 12
                                    font.family: "monospace"
                                    color: sheet.ink
                                    HoverHandler { id: labelHover }
                                    ToolTip.visible: labelHover.hovered
                                    ToolTip.text: PathDisplay.toolTip(location.modelData.key)
                                }
                                Text {
                                    text: location.modelData.countText
                                    font.pixelSize: 11
                                    color: sheet.secondary
                                }
                            }
                            Item {
                                id: barTrack
                                Layout.fillWidth: true
                                implicitHeight: 2
                                Rectangle {
                                    objectName: "locationBar"
                                    height: 2
                                    radius: 1
                                    width: ListFigures.locationBarWidth(barTrack.width, location.modelData.bytes,
                                                                           sheet.plan.largestBytes)
                                    color: AppColors.faded(AppColors.dangerRed, 0.7)
                                }
                            }
                        }
                        Chip {
                            objectName: "protectButton"
                            text: "Protect"
                            symbol: "shield"
                            help: "Never delete anything in this folder (Settings › Protected Folders)"
                            onClicked: sheet.viewModel.protectFolder(location.modelData.key)
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "explanation"
            Layout.fillWidth: true
            implicitHeight: lines.implicitHeight + 20
            radius: 10
            color: AppColors.subtleFill(sheet.dark)
            // A Column, not a layout, holds the rows: Qt 6.4's layouts can lay out a
            // row the Repeater has just deleted.
            Column {
                id: lines
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 4
                Repeater {
                    model: sheet.viewModel.selection.reviewLines
                    delegate: Text {
                        required property reviewLine modelData
                        objectName: "reviewLine"
                        width: lines.width
                        text: modelData.text
                        wrapMode: Text.WordWrap
                        font.pixelSize: 13
                        color: modelData.tone === "amber" ? AppColors.warningAmber
                                                          : modelData.tone === "secondary" ? sheet.secondary : sheet.ink
                    }
                }
            }
        }

        Text {
            objectName: "reviewNote"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: sheet.permanently
                  ? "Each file is re-hashed first and deleted only if its content still matches a copy that is kept. There is no undo."
                  : "Files changed since the scan are skipped. A group never loses its last copy."
            font.pixelSize: 11
            color: sheet.secondary
        }

        RowLayout {
            Layout.fillWidth: true
            CheckBox {
                objectName: "permanentBox"
                text: "Delete permanently instead"
                font.pixelSize: 13
                checked: sheet.permanently
                onToggled: sheet.permanently = checked
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "backButton"
                text: "Back"
                onClicked: sheet.close()
            }
            PillButton {
                objectName: "confirmButton"
                text: DuplicateTexts.confirmTitle(sheet.count, sheet.permanently)
                prominent: !sheet.permanently
                destructive: sheet.permanently
                enabled: sheet.canConfirm
                onClicked: sheet.confirm()
            }
        }
    }
}
