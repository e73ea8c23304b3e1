// One row of the remainder sheet: icon, name, the folder holding it, size,
// and the buttons that show it on the map or in the file manager.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Diskspace

Item {
    id: row

    required property DiskSpaceViewModel viewModel
    required property spaceNode node

    readonly property bool dark: row.Environment.colorScheme === "dark"
    readonly property bool selected: row.viewModel.map.selectedKey === row.node.key
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color ink: selected ? AppColors.onAccentInk(dark) : ForegroundStyle.primary
    readonly property color secondaryInk: selected ? AppColors.onAccentInk(dark) : ForegroundStyle.secondary

    // The row came into view.
    signal shown()
    // A button that acts on the map was pressed; the sheet closes first.
    signal leaveForMap()

    implicitHeight: layout.implicitHeight + 10
    Component.onCompleted: row.shown()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: row.selected ? row.accent : "transparent"
    }
    TapHandler {
        onTapped: row.viewModel.selectNode(row.node)
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        SymbolImage {
            Layout.preferredWidth: 18
            name: DiskSpaceTexts.itemSymbol(row.node)
            size: 13
            color: AppColors.spaceType(row.node.type)
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 40
            spacing: 1
            ToolTip.visible: nameHover.hovered && PathDisplay.escaped(row.node.path)
            ToolTip.text: PathDisplay.toolTip(row.node.path)
            ToolTip.delay: 800
            HoverHandler {
                id: nameHover
            }
            Text {
                objectName: "rowName"
                Layout.fillWidth: true
                text: PathDisplay.shown(row.node.name)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                font.weight: Font.Medium
                color: row.ink
            }
            Text {
                objectName: "rowFolder"
                Layout.fillWidth: true
                text: DiskSpaceTexts.holdingFolder(row.node.path)
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.family: "monospace"
                font.pixelSize: 10
                color: row.secondaryInk
            }
        }
        Text {
            Layout.leftMargin: 6
            text: Formatters.byteCount(row.node.bytes)
            font.pixelSize: 12
            color: row.ink
        }
        Row {
            spacing: 4
            SheetIconButton {
                objectName: "openFolderButton"
                visible: row.node.isDir
                symbol: "arrow.down.right.circle"
                help: qsTr("Open this folder on the map")
                ink: row.ink
                onClicked: {
                    row.leaveForMap()
                    row.viewModel.openListItem(row.node)
                }
            }
            SheetIconButton {
                objectName: "showInFolderButton"
                visible: row.viewModel.map.canShowInFolder(row.node)
                symbol: "folder"
                help: qsTr("Open the folder this file is in on the map")
                ink: row.ink
                onClicked: {
                    row.leaveForMap()
                    row.viewModel.showInFolder(row.node)
                }
            }
            SheetIconButton {
                objectName: "revealButton"
                symbol: "magnifyingglass"
                help: qsTr("Reveal in File Manager")
                ink: row.ink
                onClicked: if (row.node.path !== "") PathActions.reveal([row.node.path])
            }
        }
    }
}
