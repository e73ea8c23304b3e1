// The bar under the map for the item in focus: its icon, name, details and
// path, and the actions that apply to it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets
import Kelvaro.Diskspace

Well {
    id: bar

    required property DiskSpaceViewModel viewModel
    readonly property focusBarFace face: bar.viewModel.map.focusBar

    padding: 8
    implicitHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row
        width: bar.width - 2 * bar.padding
        spacing: 10

        SymbolImage {
            objectName: "focusIcon"
            Layout.preferredWidth: 24
            name: bar.face.icon
            size: 18
            color: bar.face.iconColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 80
            spacing: 2
            // The name, then its badges right after it; the name gives way
            // when both do not fit.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(focusTitle.implicitHeight, badges.implicitHeight)
                Text {
                    id: focusTitle
                    objectName: "focusTitle"
                    width: Math.min(implicitWidth, parent.width - badges.implicitWidth - 6)
                    anchors.verticalCenter: parent.verticalCenter
                    text: bar.face.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: ForegroundStyle.primary
                }
                SpaceBadges {
                    id: badges
                    objectName: "focusBadges"
                    x: focusTitle.width + 6
                    anchors.verticalCenter: parent.verticalCenter
                    item: bar.face.node
                }
            }
            Text {
                objectName: "focusDetail"
                Layout.fillWidth: true
                text: bar.face.detail
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
            Text {
                objectName: "focusPath"
                Layout.fillWidth: true
                visible: text !== ""
                text: PathDisplay.shown(bar.face.path)
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.family: "monospace"
                font.pixelSize: 10
                color: ForegroundStyle.secondary
                ToolTip.visible: pathHover.hovered && PathDisplay.escaped(bar.face.path)
                ToolTip.text: PathDisplay.toolTip(bar.face.path)
                ToolTip.delay: 500
                HoverHandler {
                    id: pathHover
                }
            }
        }

        RowLayout {
            objectName: "focusActions"
            Layout.leftMargin: 8
            spacing: 6
            PillButton {
                objectName: "openFolderButton"
                visible: bar.face.openFolder
                text: qsTr("Open Folder")
                symbol: "arrow.down.right.circle"
                compact: true
                onClicked: bar.viewModel.openListItem(bar.face.node)
            }
            PillButton {
                objectName: "showInFolderButton"
                visible: bar.face.showInFolder
                text: qsTr("Show in Folder")
                symbol: "folder"
                compact: true
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Group the map by folder and open the folder this file is in")
                ToolTip.delay: 500
                onClicked: bar.viewModel.showInFolder(bar.face.node)
            }
            FocusIconButton {
                objectName: "revealButton"
                visible: bar.face.fileActions
                symbol: "magnifyingglass"
                help: qsTr("Reveal in File Manager")
                onClicked: if (bar.face.path !== "") PathActions.reveal([bar.face.path])
            }
            FocusIconButton {
                objectName: "openButton"
                visible: bar.face.fileActions
                symbol: "arrow.up.forward.app"
                help: qsTr("Open")
                onClicked: bar.viewModel.openItem(bar.face.node)
            }
            FocusIconButton {
                objectName: "duplicatesButton"
                visible: bar.face.findDuplicates
                symbol: "circle.circle"
                help: qsTr("Find duplicates in this folder")
                onClicked: bar.viewModel.findDuplicates(bar.face.node)
            }
            Text {
                objectName: "coveredBy"
                visible: text !== ""
                text: bar.face.coveredBy
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
            PillButton {
                objectName: "trayButton"
                visible: bar.face.trayTitle !== ""
                text: bar.face.trayTitle
                symbol: bar.face.traySymbol
                compact: true
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Collect items to review and move to the Trash together")
                ToolTip.delay: 500
                onClicked: bar.viewModel.toggleTray(bar.face.node)
            }
            PillButton {
                objectName: "trashButton"
                visible: bar.face.trash
                enabled: bar.face.trashEnabled
                text: qsTr("Move to Trash")
                symbol: "trash"
                compact: true
                destructive: true
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: bar.face.trashHelp
                ToolTip.delay: 500
                onClicked: bar.viewModel.confirmTrashNode(bar.face.node)
            }
        }
    }
}
