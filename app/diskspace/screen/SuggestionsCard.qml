// The Suggestions section: what the scan found that can usually be removed,
// by kind; the chosen kind's explanation, its items with their cleanup
// check boxes, and one button that adds them all to the cleanup.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Diskspace

Item {
    id: card

    required property DiskSpaceViewModel viewModel
    // The chosen kind's list is shown past its first 8 items. Default false.
    property bool showAll: false

    readonly property suggestionsFace face: card.viewModel.sections.suggestionsView
    readonly property bool dark: card.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    implicitHeight: card.face.hasTotal ? found.implicitHeight : card.viewModel.sections.loaded ? nothing.implicitHeight : 120

    BusyIndicator {
        anchors.centerIn: parent
        running: card.visible && !card.face.hasTotal && !card.viewModel.sections.loaded
        visible: running
    }

    ScreenCard {
        id: nothing
        objectName: "nothingToSuggest"
        width: parent.width
        visible: !card.face.hasTotal && card.viewModel.sections.loaded
        padding: 12
        Text {
            width: nothing.width - 2 * nothing.padding
            text: qsTr("Nothing to suggest. The scanned folders contain no build output, caches, unfinished downloads or large untouched files.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: ForegroundStyle.secondary
        }
    }

    ScreenCard {
        id: found
        objectName: "suggestions"
        width: parent.width
        visible: card.face.hasTotal
        tint: InstrumentTokens.green
        padding: 12
        implicitHeight: column.implicitHeight + 2 * padding

        ColumnLayout {
            id: column
            width: found.width - 2 * found.padding
            spacing: 10

            CardHeader {
                Layout.fillWidth: true
                symbol: "sparkles"
                title: qsTr("Suggestions")
                Text {
                    objectName: "total"
                    text: card.face.totalText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: InstrumentTokens.green
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: card.face.chips
                    SuggestionChip {
                        required property var modelData
                        objectName: "chip:" + modelData.key
                        chip: modelData
                        accent: card.accent
                        onClicked: {
                            card.viewModel.sections.suggestKind = modelData.key
                            card.showAll = false
                        }
                    }
                }
            }

            Text {
                objectName: "noneFound"
                visible: !card.face.hasDetail
                text: qsTr("None found in this scan.")
                font.pixelSize: 12
                color: ForegroundStyle.secondary
            }

            RowLayout {
                Layout.fillWidth: true
                visible: card.face.hasDetail
                spacing: 12
                Text {
                    objectName: "explanation"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    text: card.face.explanation
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: ForegroundStyle.secondary
                }
                PillButton {
                    objectName: "addAllButton"
                    Layout.alignment: Qt.AlignTop
                    text: card.face.addTitle
                    symbol: "tray.and.arrow.down"
                    compact: true
                    onClicked: card.viewModel.addSuggestionsToTray()
                }
            }

            // A Column, not a layout, holds the rows: Qt 6.4's layouts can lay out a
            // row the Repeater has just deleted.
            Column {
                id: suggestionColumn
                objectName: "suggestionRows"
                Layout.fillWidth: true
                visible: card.face.hasDetail
                spacing: 1
                Repeater {
                    model: card.showAll ? card.face.items : card.face.firstItems
                    RowLayout {
                        id: entry
                        required property spaceNode modelData
                        width: suggestionColumn.width
                        spacing: 6
                        SpaceListRow {
                            Layout.fillWidth: true
                            viewModel: card.viewModel
                            item: entry.modelData
                            fullBytes: card.face.scale
                            note: card.viewModel.sections.suggestionNote(entry.modelData)
                        }
                        TrayToggle {
                            viewModel: card.viewModel
                            item: entry.modelData
                        }
                    }
                }
            }

            AbstractButton {
                id: showAllButton
                objectName: "showAllButton"
                visible: card.face.hasDetail && card.face.showAllTitle !== ""
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                text: card.showAll ? qsTr("Show Fewer") : card.face.showAllTitle
                Accessible.name: text
                leftInset: -3
                rightInset: -3
                background: FocusRing {
                    objectName: "focusRing"
                    visible: showAllButton.visualFocus
                }
                contentItem: Text {
                    text: showAllButton.text
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: card.accent
                }
                onClicked: card.showAll = !card.showAll
            }
        }
    }
}
