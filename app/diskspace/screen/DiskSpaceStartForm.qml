// The start form: the folders to measure, the two scan options, and
// "Scan Folders".
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Diskspace

ScrollView {
    id: form

    required property DiskSpaceViewModel viewModel

    readonly property bool dark: form.Environment.colorScheme === "dark"
    readonly property color secondary: AppColors.primary(dark, 0.55)

    contentWidth: availableWidth
    // The column with its margins of 20 above and below: without them the
    // last 20 points could not be scrolled to, and a long form (a notice
    // about damaged results, many folders) ran under the status line.
    contentHeight: formColumn.implicitHeight + 40
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    ColumnLayout {
        id: formColumn
        x: Math.max(20, (form.availableWidth - width) / 2)
        y: 20
        width: Math.min(640, form.availableWidth - 40)
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: qsTr("Disk Space")
                font.pixelSize: 28
                font.weight: Font.Light
                font.letterSpacing: 1.5
                color: AppColors.primary(form.dark, 0.9)
            }
            Text {
                text: qsTr("Disk usage by folder. Files are measured, not opened or hashed.")
                font.pixelSize: 12
                color: form.secondary
            }
        }

        // Why the saved results could not be reopened.
        Text {
            objectName: "savedResultsNotice"
            Layout.fillWidth: true
            visible: text !== ""
            text: form.viewModel.header.savedResultsNotice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: AppColors.warningAmber
        }

        ScreenCard {
            Layout.fillWidth: true
            padding: 14
            ColumnLayout {
                width: parent.width
                spacing: 8
                CardHeader {
                    Layout.fillWidth: true
                    symbol: "folder"
                    title: qsTr("Folders")
                    count: form.viewModel.startForm.folders.length > 0 ? String(form.viewModel.startForm.folders.length) : ""
                    FolderPickerButton {
                        allowsMultiple: true
                        onChosen: folders => form.viewModel.startForm.addFolders(folders)
                    }
                }
                Text {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 48
                    visible: form.viewModel.startForm.folders.length === 0
                    text: qsTr("Add a folder, or add the disk (/) to scan all of it.")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    color: form.secondary
                }
                // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
                // lay out a row the Repeater has just deleted.
                Column {
                    id: folderColumn
                    Layout.fillWidth: true
                    visible: folderRows.count > 0
                    spacing: 8
                    Repeater {
                        id: folderRows
                        model: form.viewModel.startForm.folders
                        Well {
                            id: folderRow
                            required property string modelData
                            required property int index
                            width: folderColumn.width
                            padding: 10
                            RowLayout {
                                width: folderRow.width - 2 * folderRow.padding
                                spacing: 8
                                SymbolImage {
                                    name: "folder.fill"
                                    size: 14
                                    color: form.dark ? ThemeStore.darkColor : ThemeStore.lightColor
                                }
                                Text {
                                    text: PathDisplay.name(folderRow.modelData)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    color: AppColors.primary(form.dark, 0.9)
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: PathDisplay.shown(folderRow.modelData)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideMiddle
                                    font.pixelSize: 11
                                    font.family: "monospace"
                                    color: form.secondary
                                    ToolTip.visible: pathHover.hovered && PathDisplay.escaped(folderRow.modelData)
                                    ToolTip.text: PathDisplay.toolTip(folderRow.modelData)
                                    ToolTip.delay: 600
                                    HoverHandler {
                                        id: pathHover
                                    }
                                }
                                ToolButton {
                                    implicitWidth: 22
                                    implicitHeight: 22
                                    Accessible.name: qsTr("Remove")
                                    contentItem: SymbolImage {
                                        name: "xmark.circle.fill"
                                        size: 14
                                        color: form.secondary
                                    }
                                    onClicked: form.viewModel.startForm.removeFolder(folderRow.index)
                                }
                            }
                        }
                    }
                }
            }
        }

        ScreenCard {
            Layout.fillWidth: true
            padding: 14
            ColumnLayout {
                width: parent.width
                spacing: 10
                CardHeader {
                    Layout.fillWidth: true
                    symbol: "slider.horizontal.3"
                    title: qsTr("Options")
                }
                RowLayout {
                    spacing: 8
                    ToggleSwitch {
                        checked: form.viewModel.startForm.includeHidden
                        onToggled: form.viewModel.startForm.includeHidden = checked
                        Accessible.name: qsTr("Include hidden files")
                    }
                    Text {
                        text: qsTr("Include hidden files")
                        font.pixelSize: 13
                        color: AppColors.primary(form.dark, 0.9)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ToggleSwitch {
                        id: credentials
                        checked: form.viewModel.startForm.skipCredentials
                        onToggled: form.viewModel.startForm.skipCredentials = checked
                        Accessible.name: qsTr("Skip credentials and keys")
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            text: qsTr("Skip credentials and keys")
                            font.pixelSize: 13
                            color: AppColors.primary(form.dark, 0.9)
                        }
                        Text {
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: form.viewModel.startForm.credentialNamesText
                            font.pixelSize: 11
                            font.family: "monospace"
                            color: form.secondary
                        }
                    }
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("The scan stays on the disk of the selected folders and skips photo and music libraries. Game libraries are measured and protected (never moved to the Trash).")
                    font.pixelSize: 11
                    color: form.secondary
                }
            }
        }

        PillButton {
            objectName: "scanFoldersButton"
            Layout.fillWidth: true
            text: qsTr("Scan Folders")
            symbol: "chart.pie"
            prominent: true
            fill: true
            enabled: form.viewModel.startForm.folders.length > 0 && form.viewModel.scan.status !== "scanning"
            onClicked: form.viewModel.startScan()
        }
        Item { implicitHeight: 8 }
    }
}
