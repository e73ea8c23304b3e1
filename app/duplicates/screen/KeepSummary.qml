// Which copy a delete keeps, in words, with the copies chosen by hand and
// the folders deletion is limited to.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

ColumnLayout {
    id: strip

    required property DuplicateScanViewModel viewModel

    // "Change Rules…" was pressed.
    signal editRules()

    readonly property bool dark: strip.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property var facetUnder: strip.viewModel.pages.filters.facetUnder
    readonly property var deleteOnly: strip.viewModel.selection.deleteOnly
    readonly property bool browsing: facetUnder !== undefined && facetUnder !== null

    component LinkButton: AbstractButton {
        id: link
        property real size: 11
        readonly property bool dark: link.Environment.colorScheme === "dark"
        padding: 2
        background: FocusRing { visible: link.visualFocus }
        contentItem: Text {
            text: link.text
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: link.size
            color: link.dark ? ThemeStore.darkColor : ThemeStore.lightColor
        }
    }

    spacing: 8

    Rectangle {
        objectName: "keepCard"
        Layout.fillWidth: true
        implicitHeight: keepColumn.implicitHeight + 20
        radius: 10
        color: AppColors.subtleFill(strip.dark)
        ColumnLayout {
            id: keepColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 5
            Text {
                text: "KEEPING"
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: strip.secondary
            }
            Text {
                objectName: "keepSummaryText"
                Layout.fillWidth: true
                text: strip.viewModel.keepPrefs.summary
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: strip.ink
            }
            RowLayout {
                visible: strip.viewModel.selection.pinCount > 0
                spacing: 4
                Text {
                    objectName: "pinsText"
                    text: strip.viewModel.selection.pinCount + " chosen by hand ·"
                    font.pixelSize: 11
                    color: strip.secondary
                }
                LinkButton {
                    objectName: "clearPins"
                    text: "Clear"
                    onClicked: strip.viewModel.selection.clearPins()
                }
            }
            LinkButton {
                objectName: "changeRules"
                text: "Change Rules…"
                size: 12
                onClicked: strip.editRules()
            }
        }
    }

    Rectangle {
        objectName: "limitCard"
        Layout.fillWidth: true
        visible: strip.viewModel.selection.deleteOnly.length > 0
        implicitHeight: limitColumn.implicitHeight + 20
        radius: 10
        color: AppColors.faded(strip.accent, 0.1)
        ColumnLayout {
            id: limitColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 4
            Text {
                text: "ONLY DELETING IN"
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: strip.secondary
            }
            // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
            // lay out a row the Repeater has just deleted.
            Column {
                id: limitRows
                Layout.fillWidth: true
                visible: limitFolders.count > 0
                spacing: 4
                Repeater {
                    id: limitFolders
                    model: strip.viewModel.selection.deleteOnly
                    delegate: AbstractButton {
                        id: limitFolder
                        required property string modelData
                        width: limitRows.width
                        Accessible.name: "Stop limiting deletion to " + PathDisplay.shown(modelData)
                        contentItem: RowLayout {
                            spacing: 4
                            Text {
                                Layout.fillWidth: true
                                Layout.maximumWidth: TextFit.whole(implicitWidth)
                                text: DuplicateTexts.home(limitFolder.modelData)
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: strip.ink
                            }
                            SymbolImage {
                                name: "xmark"
                                size: 8
                                color: strip.ink
                            }
                            Item { Layout.fillWidth: true }
                        }
                        onClicked: strip.viewModel.selection.removeDeleteOnly(limitFolder.modelData)
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                text: "and only where a copy exists elsewhere."
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: strip.secondary
            }
        }
    }

    LinkButton {
        objectName: "limitButton"
        Layout.fillWidth: true
        visible: strip.viewModel.selection.deleteOnly.length === 0 && strip.browsing
        text: strip.browsing ? "Limit Deletion to " + DuplicateTexts.lastComponent(strip.facetUnder) : ""
        size: 12
        onClicked: strip.viewModel.selection.deleteOnly = [strip.facetUnder]
    }
}
