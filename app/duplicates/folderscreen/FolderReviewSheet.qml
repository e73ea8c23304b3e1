// The review before ticked folders are removed: how many and how much,
// where they are, and the choice between the Trash and a permanent delete
// after re-verification. Escape or Back closes it without deleting.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Duplicates

Sheet {
    id: sheet

    required property FolderFindingsModel model
    // Delete permanently instead of moving to the Trash; false at each opening.
    property bool permanently: false

    readonly property int folders: model.ticked.outermostCount
    readonly property color secondary: AppColors.primary(dark, 0.55)

    // Closes the sheet and starts the delete of the ticked folders.
    function confirm() {
        const permanent = sheet.permanently
        sheet.close()
        sheet.model.ticked.deleteSelection(permanent)
    }

    width: 600
    padding: 22
    onAboutToShow: permanently = false
    onCloseRequested: close()

    ColumnLayout {
        Environment.colorScheme: sheet.colorScheme
        width: sheet.availableWidth
        spacing: 14

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                objectName: "reviewTitle"
                text: FolderTexts.reviewTitle(sheet.folders, sheet.permanently)
                font.pixelSize: 17
                font.bold: true
                color: AppColors.primary(sheet.dark, 0.9)
            }
            Text {
                objectName: "reviewSubtitle"
                Layout.fillWidth: true
                text: FolderTexts.reviewSubtitle(sheet.model.ticked.selection.totalBytes)
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: sheet.secondary
            }
        }
        Text {
            text: "LOCATIONS"
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.letterSpacing: 0.8
            color: sheet.secondary
        }
        ListView {
            id: list
            objectName: "reviewLocations"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 260)
            clip: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.model.ticked.locations
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Rectangle {
                id: location
                required property string key
                required property string label
                required property string figures
                required property real bytes
                required property real largest
                required property int index
                objectName: "location:" + index
                width: list.width
                implicitHeight: locationColumn.implicitHeight + 16
                radius: 8
                color: AppColors.subtleFill(sheet.dark)
                ColumnLayout {
                    id: locationColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: location.label
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.pixelSize: 12
                            font.family: "monospace"
                            color: AppColors.primary(sheet.dark, 0.9)
                            HoverHandler { id: pathHover }
                            ToolTip.visible: pathHover.hovered
                            ToolTip.delay: 600
                            ToolTip.text: PathDisplay.toolTip(location.key)
                        }
                        Text {
                            text: location.figures
                            font.pixelSize: 11
                            color: sheet.secondary
                        }
                    }
                    Item {
                        id: track
                        Layout.fillWidth: true
                        Layout.preferredHeight: 2
                        Rectangle {
                            objectName: "locationBar"
                            height: 2
                            radius: 1
                            width: ListFigures.locationBarWidth(track.width, location.bytes, location.largest)
                            color: AppColors.faded(AppColors.dangerRed, 0.7)
                        }
                    }
                }
            }
        }
        Text {
            objectName: "reviewExplanation"
            Layout.fillWidth: true
            text: FolderTexts.reviewExplanation(sheet.permanently)
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: sheet.secondary
        }
        RowLayout {
            Layout.fillWidth: true
            ToggleSwitch {
                id: permanentSwitch
                objectName: "permanentSwitch"
                text: "Delete permanently instead"
                font.pixelSize: 13
                checked: sheet.permanently
                onToggled: sheet.permanently = checked
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "reviewBack"
                text: "Back"
                onClicked: sheet.close()
            }
            PillButton {
                objectName: "reviewConfirm"
                text: FolderTexts.reviewConfirm(sheet.folders, sheet.permanently)
                prominent: !sheet.permanently
                destructive: sheet.permanently
                enabled: sheet.folders > 0
                onClicked: sheet.confirm()
            }
        }
    }
}
