// One item of a disk-space list: a size bar against the list's largest, the
// icon, the name and the folder holding it, an optional note and the size.
// A click selects it, a double click opens it, a right-click opens its menu.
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
    id: row

    required property DiskSpaceViewModel viewModel
    required property spaceNode item
    // The byte count that fills the size bar (the list's first item).
    property real fullBytes: 1
    // Shown before the size; empty shows nothing.
    property string note: ""

    readonly property bool dark: row.Environment.colorScheme === "dark"
    readonly property bool selected: row.viewModel.map.selectedKey === row.item.key
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color ink: selected ? AppColors.onAccentInk(dark) : ForegroundStyle.primary
    readonly property color secondaryInk: selected ? AppColors.onAccentInk(dark) : ForegroundStyle.secondary
    readonly property color typeColor: AppColors.spaceType(row.item.type)
    readonly property bool covered: row.viewModel.trayToggle(row.item, row.viewModel.cleanupTray.revision).covered

    implicitHeight: layout.implicitHeight + 8
    opacity: covered ? 0.55 : 1
    ToolTip.visible: hover.hovered
    ToolTip.text: PathDisplay.toolTip(row.item.path)
    ToolTip.delay: 800

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: row.selected ? row.accent : "transparent"
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 8

        SegmentMeter {
            Layout.preferredWidth: 54
            Layout.preferredHeight: 9
            value: row.item.bytes / Math.max(row.fullBytes, 1)
            segments: 12
            color: row.typeColor
            gap: 1.5
            label: qsTr("Size relative to the largest")
        }
        SymbolImage {
            Layout.preferredWidth: 14
            name: DiskSpaceTexts.itemSymbol(row.item)
            size: 11
            color: row.typeColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 40
            spacing: 1
            // The name, then its badges right after it; the name gives way
            // when both do not fit.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(rowName.implicitHeight, badges.implicitHeight)
                Text {
                    id: rowName
                    objectName: "rowName"
                    width: Math.min(implicitWidth, parent.width - badges.implicitWidth - 4)
                    anchors.verticalCenter: parent.verticalCenter
                    text: PathDisplay.shown(row.item.name)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: row.ink
                }
                SpaceBadges {
                    id: badges
                    x: rowName.width + 4
                    anchors.verticalCenter: parent.verticalCenter
                    item: row.item
                }
            }
            Text {
                objectName: "rowFolder"
                Layout.fillWidth: true
                text: DiskSpaceTexts.holdingFolder(row.item.path)
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.family: "monospace"
                font.pixelSize: 10
                color: row.secondaryInk
            }
        }
        Text {
            visible: row.note !== ""
            text: row.note
            font.pixelSize: 11
            color: row.secondaryInk
        }
        Text {
            objectName: "rowSize"
            text: Formatters.byteCount(row.item.bytes)
            font.pixelSize: 12
            color: row.ink
        }
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: row.viewModel.selectNode(row.item)
        onDoubleTapped: row.viewModel.openListItem(row.item)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    SpaceContextMenu {
        id: menu
        viewModel: row.viewModel
        item: row.item
    }
}
