// One item of the Trash sheet: icon, name and home-relative path, size and
// file count or type, and for a tray job the button that keeps it out.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Diskspace

Well {
    id: row

    required property DiskSpaceViewModel viewModel
    required property spaceNode node

    readonly property bool dark: row.Environment.colorScheme === "dark"

    padding: 8
    implicitHeight: 52

    RowLayout {
        width: row.width - 2 * row.padding
        spacing: 8

        SymbolImage {
            name: DiskSpaceTexts.itemSymbol(row.node)
            size: 16
            color: AppColors.spaceType(row.node.type)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            ToolTip.visible: nameHover.hovered && PathDisplay.escaped(row.node.path)
            ToolTip.text: PathDisplay.toolTip(row.node.path)
            ToolTip.delay: 800
            HoverHandler {
                id: nameHover
            }
            Text {
                Layout.fillWidth: true
                text: PathDisplay.shown(row.node.name)
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.Medium
                elide: Text.ElideRight
                color: AppColors.primary(row.dark, 0.9)
            }
            Text {
                Layout.fillWidth: true
                text: DiskSpaceTexts.homeRelative(row.node.path)
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.family: "monospace"
                elide: Text.ElideMiddle
                color: AppColors.primary(row.dark, 0.55)
            }
        }
        ColumnLayout {
            spacing: 1
            Text {
                Layout.alignment: Qt.AlignRight
                text: Formatters.byteCount(row.node.bytes)
                font.pixelSize: 12
                color: AppColors.primary(row.dark, 0.9)
            }
            Text {
                Layout.alignment: Qt.AlignRight
                text: DiskSpaceTexts.rowDetail(row.node)
                font.pixelSize: 10
                color: AppColors.primary(row.dark, 0.55)
            }
        }
        ToolButton {
            objectName: "keepButton"
            visible: row.viewModel.trashJob.fromTray
            enabled: !row.viewModel.trashJob.running
            implicitWidth: 20
            implicitHeight: 20
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Keep this item")
            Accessible.name: "Keep " + row.node.name
            contentItem: SymbolImage {
                name: "xmark"
                size: 10
                color: AppColors.primary(row.dark, 0.7)
            }
            onClicked: row.viewModel.keepOutOfTrash(row.node)
        }
    }
}
