// The keep rules: folders whose copy is kept (first match wins), folders
// whose copy is kept only when nothing else is, the fallback, and rules by
// file type. Every edit is stored at once; "Done" only closes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Sheet {
    id: sheet

    required property KeepPreferences prefs
    // The extension typed for a new rule by type.
    property string newExt: ""

    // The sheet has closed.
    signal dismissed()

    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    // The fallbacks in the picker's order.
    readonly property var fallbacks: ["oldest", "newest", "shortest_path"]
    readonly property string typedExtension: DuplicateTexts.normalizedExtension(newExt)

    // One folder from the chooser, or "".
    function chooseFolder(): string {
        const chosen = Files.chooseFolders("Choose Folder", false, "", "Choose")
        return chosen.length > 0 ? chosen[0] : ""
    }
    function addTypeRule() {
        if (sheet.typedExtension === "")
            return
        const path = sheet.chooseFolder()
        if (path === "")
            return
        sheet.prefs.addTypeRule(sheet.typedExtension, path)
        sheet.newExt = ""
    }

    width: 660
    padding: 22
    focus: true
    onCloseRequested: close()
    onClosed: dismissed()

    component LinkButton: AbstractButton {
        id: link
        readonly property bool dark: link.Environment.colorScheme === "dark"
        contentItem: Text {
            text: link.text
            font.pixelSize: 12
            color: link.dark ? ThemeStore.darkColor : ThemeStore.lightColor
        }
    }

    component IconButton: ToolButton {
        id: iconButton
        required property string symbol
        readonly property bool dark: iconButton.Environment.colorScheme === "dark"
        implicitWidth: 20
        implicitHeight: 20
        padding: 0
        background: Item {}
        contentItem: SymbolImage {
            name: iconButton.symbol
            size: 11
            color: AppColors.primary(iconButton.dark, 0.55)
        }
    }

    // A list of folders with its title, remove buttons and "Add Folder…";
    // numbered lists can move an entry up. Each edit is asked for by a
    // signal; the keep preferences make it.
    // A positioner, not a layout: its wrapped title changes height with the
    // width, and a column layout kept the rows where the title's first,
    // narrower wrapping had put them.
    component FolderList: Column {
        id: folderList
        required property string title
        required property var folders
        property bool numbered: false
        readonly property bool dark: folderList.Environment.colorScheme === "dark"
        signal moveUpRequested(int index)
        signal removeRequested(int index)
        signal addRequested()
        Layout.fillWidth: true
        spacing: 6
        Text {
            width: folderList.width
            text: folderList.title
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: AppColors.primary(folderList.dark, 0.9)
        }
        Repeater {
            model: folderList.folders
            delegate: RowLayout {
                id: entry
                required property string modelData
                required property int index
                width: folderList.width
                spacing: 6
                Text {
                    visible: folderList.numbered
                    text: (entry.index + 1) + "."
                    font.pixelSize: 11
                    color: AppColors.primary(folderList.dark, 0.55)
                }
                Text {
                    Layout.fillWidth: true
                    text: DuplicateTexts.home(entry.modelData)
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pixelSize: 12
                    color: AppColors.primary(folderList.dark, 0.9)
                }
                IconButton {
                    visible: folderList.numbered && entry.index > 0
                    symbol: "arrow.up"
                    Accessible.name: "Move up"
                    onClicked: folderList.moveUpRequested(entry.index)
                }
                IconButton {
                    symbol: "xmark"
                    Accessible.name: "Remove " + PathDisplay.shown(entry.modelData)
                    onClicked: folderList.removeRequested(entry.index)
                }
            }
        }
        LinkButton {
            text: "Add Folder…"
            onClicked: folderList.addRequested()
        }
    }

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        width: sheet.availableWidth
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                text: "Keep Rules"
                font.pixelSize: 17
                font.weight: Font.Bold
                color: sheet.ink
            }
            Text {
                objectName: "rulesSummary"
                Layout.fillWidth: true
                text: "Keeping " + sheet.prefs.summary + "."
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: sheet.secondary
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 20
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 14
                FolderList {
                    objectName: "preferList"
                    title: "Keep copies in (first match wins)"
                    folders: sheet.prefs.preferUnder
                    numbered: true
                    onMoveUpRequested: index => sheet.prefs.movePreferredUp(index)
                    onRemoveRequested: index => sheet.prefs.removePreferred(index)
                    onAddRequested: sheet.prefs.addPreferred(sheet.chooseFolder())
                }
                FolderList {
                    objectName: "avoidList"
                    title: "Avoid keeping copies in (unless no other copy exists)"
                    folders: sheet.prefs.avoidUnder
                    onRemoveRequested: index => sheet.prefs.removeAvoided(index)
                    onAddRequested: sheet.prefs.addAvoided(sheet.chooseFolder())
                }
                LinkButton {
                    objectName: "resetDefaults"
                    text: "Reset to Defaults"
                    onClicked: sheet.prefs.avoidUnder = sheet.prefs.suggestedAvoid()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 14
                ColumnLayout {
                    spacing: 6
                    Text {
                        text: "Otherwise keep"
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: sheet.ink
                    }
                    ComboBox {
                        objectName: "fallbackPicker"
                        model: [{ text: "The oldest copy", value: "oldest" },
                                { text: "The newest copy", value: "newest" },
                                { text: "The copy with the shortest path", value: "shortest_path" }]
                        textRole: "text"
                        valueRole: "value"
                        implicitContentWidthPolicy: ComboBox.WidestText
                        currentIndex: sheet.fallbacks.indexOf(sheet.prefs.fallback)
                        Accessible.name: "Otherwise keep"
                        onActivated: index => sheet.prefs.fallback = sheet.fallbacks[index]
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        text: "By file type"
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: sheet.ink
                    }
                    // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
                    // lay out a row the Repeater has just deleted.
                    Column {
                        id: typeRuleColumn
                        Layout.fillWidth: true
                        visible: typeRules.count > 0
                        spacing: 6
                        Repeater {
                            id: typeRules
                            model: sheet.prefs.byType
                            delegate: RowLayout {
                                id: rule
                                required property var modelData
                                objectName: "typeRule:" + modelData.ext
                                width: typeRuleColumn.width
                                Text {
                                    Layout.preferredWidth: 56
                                    text: rule.modelData.ext === "" ? "(no extension)" : PathDisplay.shown(rule.modelData.ext)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: 12
                                    font.family: "monospace"
                                    color: sheet.ink
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: DuplicateTexts.typeRuleText(rule.modelData.preferUnder)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideMiddle
                                    font.pixelSize: 12
                                    color: sheet.ink
                                }
                                IconButton {
                                    symbol: "minus.circle.fill"
                                    Accessible.name: "Remove the rule for " + PathDisplay.shown(rule.modelData.ext)
                                    onClicked: sheet.prefs.removeTypeRule(rule.modelData.ext)
                                }
                            }
                        }
                    }
                    RowLayout {
                        TextField {
                            objectName: "newExtField"
                            Layout.preferredWidth: 70
                            placeholderText: ".jpg"
                            text: sheet.newExt
                            onTextEdited: sheet.newExt = text
                        }
                        Button {
                            objectName: "chooseRuleFolder"
                            text: "Choose Folder…"
                            enabled: sheet.typedExtension !== ""
                            onClicked: sheet.addTypeRule()
                        }
                    }
                }
            }
        }

        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: "Nothing in a protected location is deleted, whatever these rules say: system files, applications, app data, .git and the folders added in Settings. Choosing Keep on a copy overrides these rules for its group."
            font.pixelSize: 11
            color: sheet.secondary
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "doneButton"
                text: "Done"
                prominent: true
                onClicked: sheet.close()
            }
        }
    }
}
