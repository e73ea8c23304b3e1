// The copies of the open group: which one is kept, which are protected,
// which are ticked for deletion; ticking, "Keep" (a pin) and reveal.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: detail

    required property DuplicateScanViewModel viewModel

    readonly property groupDetailFace row: detail.viewModel.pages.openRow
    readonly property int rowIndex: detail.viewModel.pages.openRowIndex
    readonly property var copies: row.copies
    readonly property var tickable: row.tickable
    readonly property bool dark: detail.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color hairline: AppColors.primary(dark, 0.12)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            spacing: 4
            Text {
                objectName: "keptName"
                Layout.fillWidth: true
                text: detail.row.keptName
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: detail.ink
            }
            Text {
                text: detail.row.copiesLine
                font.pixelSize: 12
                color: detail.secondary
            }
            Text {
                text: detail.row.reclaimLine
                font.pixelSize: 12
                color: detail.row.reclaims ? AppColors.successGreen : detail.secondary
            }
            Text {
                objectName: "folderLine"
                Layout.fillWidth: true
                visible: text !== ""
                text: detail.row.folderLine
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 11
                font.family: "monospace"
                color: detail.secondary
            }
            RowLayout {
                Layout.fillWidth: true
                visible: detail.row.protectedLine !== ""
                spacing: 4
                SymbolImage {
                    Layout.alignment: Qt.AlignTop
                    name: "lock.fill"
                    size: 10
                    color: AppColors.warningAmber
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: detail.row.protectedLine
                    font.pixelSize: 11
                    color: AppColors.warningAmber
                }
            }
            Text {
                objectName: "cloneLine"
                Layout.fillWidth: true
                visible: text !== ""
                text: detail.row.cloneLine
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: detail.secondary
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: detail.hairline }

        AbstractButton {
            id: tickAll
            objectName: "tickAll"
            readonly property bool all: detail.row.allTicked
            readonly property bool some: detail.row.tickedCount > 0 && !all
            Layout.fillWidth: true
            visible: detail.tickable.length > 0
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            Accessible.name: all ? "Untick every copy" : "Tick every copy but the kept one"
            contentItem: RowLayout {
                spacing: 8
                SelectMark {
                    selected: tickAll.all
                    Rectangle {
                        visible: tickAll.some
                        anchors.centerIn: parent
                        width: 8
                        height: 2
                        radius: 1
                        color: AppColors.dangerRed
                    }
                }
                Text {
                    text: "All but the kept copy"
                    font.pixelSize: 12
                    color: detail.ink
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "tickAllCount"
                    text: detail.row.tickAllText
                    font.pixelSize: 11
                    color: detail.secondary
                }
            }
            background: FocusRing { visible: tickAll.visualFocus }
            onClicked: detail.viewModel.selection.setSelectionAt(detail.rowIndex, detail.tickable, !tickAll.all)
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: detail.tickable.length > 0
            color: detail.hairline
        }

        ListView {
            id: list
            objectName: "copyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            topMargin: 8
            bottomMargin: 8
            model: detail.copies
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: CopyRow {
                id: copyRow
                width: list.width
                onToggle: detail.viewModel.selection.setSelectionAt(detail.rowIndex, [copyRow.index], !copyRow.ticked)
                onKeep: detail.viewModel.selection.setPinAt(detail.rowIndex, copyRow.path)
                onReveal: PathActions.reveal([copyRow.path])
            }
        }

        Text {
            objectName: "moreNote"
            Layout.fillWidth: true
            visible: text !== ""
            padding: 8
            leftPadding: 16
            text: detail.row.moreNote
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            color: detail.secondary
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: detail.row.pinned
            color: detail.hairline
        }
        RowLayout {
            objectName: "pinFooter"
            Layout.fillWidth: true
            Layout.margins: 10
            visible: detail.row.pinned
            Text {
                Layout.fillWidth: true
                text: "The kept copy was chosen by hand."
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: detail.secondary
            }
            AbstractButton {
                objectName: "useKeepRules"
                contentItem: Text {
                    text: "Use Keep Rules"
                    font.pixelSize: 11
                    color: detail.accent
                }
                onClicked: detail.viewModel.selection.unpin(detail.row.hash)
            }
        }
    }
}
