// The duplicate scan's setup: the folders to scan, the options, and "Scan
// for Duplicates". Every control writes the model at once.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: form

    required property DuplicateScanViewModel viewModel
    readonly property ScanSetup setup: form.viewModel.setup

    readonly property bool dark: form.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    implicitHeight: column.implicitHeight + 40

    // One picker row: the label, then a pop-up of fixed width.
    component PickerRow: RowLayout {
        id: pickerRow
        required property string label
        required property choiceList choices
        required property real value
        readonly property bool dark: pickerRow.Environment.colorScheme === "dark"
        signal chosen(real value)
        Layout.fillWidth: true
        spacing: 8
        Text {
            text: pickerRow.label
            font.pixelSize: 13
            color: AppColors.primary(pickerRow.dark, 0.9)
        }
        Item { Layout.fillWidth: true }
        ComboBox {
            objectName: "picker:" + pickerRow.label
            Layout.preferredWidth: 190
            model: pickerRow.choices.labels
            currentIndex: pickerRow.choices.indexOf(pickerRow.value)
            Accessible.name: pickerRow.label
            onActivated: index => pickerRow.chosen(pickerRow.choices.valueAt(index))
        }
    }

    // One toggle with its title and help lines.
    component ToggleRow: RowLayout {
        id: toggleRow
        required property string title
        property string note: ""
        property string help: ""
        property string extra: ""
        property bool checked: false
        readonly property bool dark: toggleRow.Environment.colorScheme === "dark"
        readonly property color secondary: AppColors.primary(dark, 0.55)
        signal toggled(bool on)
        Layout.fillWidth: true
        spacing: 8
        ToggleSwitch {
            objectName: "toggle:" + toggleRow.title
            Layout.alignment: Qt.AlignTop
            checked: toggleRow.checked
            Accessible.name: toggleRow.title
            onToggled: toggleRow.toggled(checked)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: toggleRow.title + toggleRow.note
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: toggleRow.enabled ? AppColors.primary(toggleRow.dark, 0.9) : toggleRow.secondary
            }
            Text {
                Layout.fillWidth: true
                visible: toggleRow.help !== ""
                text: toggleRow.help
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: toggleRow.secondary
            }
            Text {
                objectName: "credentialNames"
                Layout.fillWidth: true
                visible: toggleRow.extra !== ""
                text: toggleRow.extra
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                font.family: "monospace"
                color: toggleRow.secondary
            }
        }
    }

    ColumnLayout {
        id: column
        x: Math.max(20, (form.width - width) / 2)
        y: 20
        width: Math.min(640, form.width - 40)
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: "Duplicates"
                font.pixelSize: 28
                font.weight: Font.Light
                font.letterSpacing: 1.5
                color: form.ink
            }
            Text {
                text: "Files with identical content in the selected folders."
                font.pixelSize: 12
                color: form.secondary
            }
        }

        // Why the saved results could not be reopened.
        Text {
            objectName: "savedResultsNotice"
            Layout.fillWidth: true
            visible: text !== ""
            text: form.viewModel.savedResultsNotice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: AppColors.warningAmber
        }

        ScreenCard {
            objectName: "foldersCard"
            Layout.fillWidth: true
            padding: 14
            ColumnLayout {
                width: parent.width
                spacing: 8
                CardHeader {
                    objectName: "foldersHeader"
                    Layout.fillWidth: true
                    symbol: "folder"
                    title: "Folders"
                    count: form.setup.folders.length > 0 ? String(form.setup.folders.length) : ""
                    FolderPickerButton {
                        objectName: "addFolderButton"
                        allowsMultiple: true
                        onChosen: folders => form.setup.addFolders(folders)
                    }
                }
                Text {
                    objectName: "noFoldersHint"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 48
                    visible: form.setup.folders.length === 0
                    text: "Add one or more folders to scan."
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
                        model: form.setup.folders
                        delegate: Well {
                            id: folderRow
                            required property string modelData
                            required property int index
                            objectName: "folderRow:" + index
                            width: folderColumn.width
                            padding: 10
                            RowLayout {
                                width: parent.width
                                spacing: 8
                                SymbolImage {
                                    name: "folder.fill"
                                    size: 14
                                    color: form.accent
                                }
                                Text {
                                    text: DuplicateTexts.lastComponent(folderRow.modelData)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    color: form.ink
                                    Layout.maximumWidth: TextFit.whole(implicitWidth)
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
                                    objectName: "removeFolder"
                                    implicitWidth: 22
                                    implicitHeight: 22
                                    Accessible.name: "Remove " + PathDisplay.shown(folderRow.modelData)
                                    contentItem: SymbolImage {
                                        name: "xmark.circle.fill"
                                        size: 14
                                        color: form.secondary
                                    }
                                    background: Item {}
                                    onClicked: form.setup.removeFolder(folderRow.index)
                                }
                            }
                        }
                    }
                }
            }
        }

        ScreenCard {
            objectName: "optionsCard"
            Layout.fillWidth: true
            padding: 14
            ColumnLayout {
                width: parent.width
                spacing: 10
                CardHeader {
                    Layout.fillWidth: true
                    symbol: "slider.horizontal.3"
                    title: "Options"
                }
                PickerRow {
                    label: "Minimum file size"
                    choices: ScanChoices.minimumSizes
                    value: form.setup.minSize
                    onChosen: v => form.setup.minSize = v
                }
                PickerRow {
                    label: "Maximum file size"
                    choices: ScanChoices.maximumSizes
                    value: form.setup.maxSize
                    onChosen: v => form.setup.maxSize = v
                }
                PickerRow {
                    label: "Threads"
                    choices: ScanChoices.threads
                    value: form.setup.threads
                    onChosen: v => form.setup.threads = v
                }
                ToggleRow {
                    // On and greyed while folders are compared: the stored
                    // choice comes back when that is switched off.
                    title: "Include hidden files"
                    note: form.setup.analyzeDirs ? " (always on when finding duplicate folders)" : ""
                    enabled: !form.setup.analyzeDirs
                    checked: form.setup.includeHidden || form.setup.analyzeDirs
                    onToggled: on => form.setup.includeHidden = on
                }
                ToggleRow {
                    title: "Find duplicate folders"
                    help: "Finds folders that are identical or nearly identical, such as a project and an old copy of it. Every file is compared, whatever the minimum size, so the scan takes longer."
                    checked: form.setup.analyzeDirs
                    onToggled: on => form.setup.analyzeDirs = on
                }
                ToggleRow {
                    title: "Ignore dependency and build folders"
                    help: "Ignores node_modules, __pycache__, .zig-cache, Rust target/, other caches and the folder-view files other systems leave behind, which can be regenerated. .git is never ignored."
                    checked: form.setup.ignoreBuildOutput
                    onToggled: on => form.setup.ignoreBuildOutput = on
                }
                ToggleRow {
                    title: "Skip credentials and keys"
                    help: "A duplicate scan compares file contents and does not interpret them. Skipping key stores stops security tools from flagging the scan."
                    extra: form.setup.credentialNamesText()
                    checked: form.setup.skipCredentials
                    onToggled: on => form.setup.skipCredentials = on
                }
            }
        }

        // Why the last "Scan for Duplicates" did not start.
        Text {
            objectName: "setupError"
            Layout.fillWidth: true
            visible: text !== ""
            text: form.viewModel.errorMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: AppColors.dangerRed
        }

        PillButton {
            objectName: "scanButton"
            Layout.fillWidth: true
            text: "Scan for Duplicates"
            symbol: "magnifyingglass"
            prominent: true
            fill: true
            enabled: form.setup.folders.length > 0 && form.viewModel.status !== "scanning"
            onClicked: form.viewModel.scan()
        }
    }
}
