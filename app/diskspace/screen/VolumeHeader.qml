// The card at the top of the workspace: the scanned disk and how full it is,
// what the scan accounts for by type, the links to what was skipped, the
// notes, and Rescan and New Scan.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Diskspace

ScreenCard {
    id: header

    required property DiskSpaceViewModel viewModel

    readonly property volumeHeaderFace face: header.viewModel.header.face
    readonly property bool dark: header.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    visible: face.valid
    padding: 12
    implicitHeight: column.implicitHeight + 2 * padding

    // A column, not a column layout: each row is then a layout of its own
    // that lays itself out again when its texts change. Nested in a column
    // layout, a row kept the widths it had while the card was hidden and
    // empty (Qt 6.4 rearranges a nested layout only when its size changes),
    // so the first results after the start form drew texts over each other.
    Column {
        id: column
        width: header.width - 2 * header.padding
        spacing: 8

        RowLayout {
            width: column.width
            spacing: 10
            SymbolImage {
                Layout.alignment: Qt.AlignVCenter
                name: "internaldrive"
                size: 17
                color: header.accent
            }
            Text {
                objectName: "volumeTitle"
                Layout.alignment: Qt.AlignVCenter
                text: header.face.title
                textFormat: Text.PlainText
                font: InstrumentTokens.wideFace(19)
                color: ForegroundStyle.primary
            }
            Text {
                objectName: "usage"
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                text: header.face.usage
                elide: Text.ElideRight
                font.pixelSize: 12
                color: ForegroundStyle.secondary
            }
            Text {
                objectName: "scanTime"
                Layout.alignment: Qt.AlignVCenter
                text: header.face.scanTime
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
            PillButton {
                objectName: "rescanButton"
                text: qsTr("Rescan")
                symbol: "arrow.clockwise"
                compact: true
                onClicked: header.viewModel.rescan()
            }
            PillButton {
                objectName: "newScanButton"
                text: qsTr("New Scan")
                compact: true
                onClicked: header.viewModel.newScan()
            }
        }

        CapacityReadouts {
            readouts: header.face.readouts
            fullness: header.face.fullness
            fullnessLabel: qsTr("Disk use")
            segments: 28
            readoutSize: 15
        }

        SegmentPartsBar {
            objectName: "partsBar"
            width: column.width
            height: 12
            segments: 90
            parts: header.face.parts
            ToolTip.visible: partsHover.hovered && header.face.partsHelp !== ""
            ToolTip.text: header.face.partsHelp
            ToolTip.delay: 500
            HoverHandler {
                id: partsHover
            }
        }

        RowLayout {
            width: column.width
            spacing: 14
            Text {
                objectName: "scannedLine"
                text: header.face.scannedLine
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
            Text {
                objectName: "largerThanUsed"
                Layout.fillWidth: true
                visible: text !== ""
                text: header.face.largerThanUsed
                elide: Text.ElideRight
                font.pixelSize: 11
                color: ForegroundStyle.secondary
            }
            LegendDot {
                objectName: "outside"
                visible: header.face.outside !== ""
                text: header.face.outside
                fill: AppColors.primary(header.dark, 0.18)
            }
            LegendDot {
                objectName: "free"
                text: header.face.free
                fill: "transparent"
                outlined: true
            }
            Item {
                Layout.fillWidth: header.face.largerThanUsed === ""
            }
        }

        RowLayout {
            objectName: "skippedRow"
            visible: header.face.unreadLink !== "" || header.face.leftOutLink !== ""
            spacing: 14
            SkippedLink {
                objectName: "unreadLink"
                visible: text !== ""
                text: header.face.unreadLink
                symbol: "exclamationmark.triangle"
                tint: AppColors.warningAmber
                onClicked: header.viewModel.skipped.open()
            }
            SkippedLink {
                objectName: "leftOutLink"
                visible: text !== ""
                text: header.face.leftOutLink
                symbol: "eye.slash"
                tint: ForegroundStyle.secondary
                onClicked: header.viewModel.skipped.open()
            }
        }

        Text {
            objectName: "notes"
            width: column.width
            visible: text !== ""
            text: header.face.notes
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: ForegroundStyle.secondary
        }
    }
}
