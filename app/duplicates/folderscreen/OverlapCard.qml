// The open overlapping pair: how its two folders relate, then a box for
// each side with its facts, shared share, warnings, files found only there
// and the tick that marks a redundant side for deletion.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: card

    required property DuplicateScanViewModel viewModel
    required property FolderFindingsModel model

    readonly property OverlapCardModel cardModel: card.model.overlapCard
    // The two sides as plain values (the model hands over maps).
    readonly property overlapSideView sideA: card.cardModel.sideA
    readonly property overlapSideView sideB: card.cardModel.sideB
    readonly property bool dark: card.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color badgeColor: card.cardModel.partial ? AppColors.warningAmber : AppColors.successGreen

    implicitHeight: column.implicitHeight + 28

    // A borderless text button in the accent colour.
    component LinkButton: AbstractButton {
        id: link
        hoverEnabled: true
        Accessible.name: text
        contentItem: Text {
            text: link.text
            font.pixelSize: 11
            color: card.accent
        }
        background: FocusRing { visible: link.visualFocus }
    }

    // One folder of the pair.
    component SideBox: Rectangle {
        id: box
        required property overlapSideView side
        required property bool isA

        implicitHeight: sideColumn.implicitHeight + 20
        radius: 8
        color: AppColors.subtleFill(card.dark)
        border.width: 1
        border.color: side.selected ? AppColors.dangerRed : "transparent"

        ColumnLayout {
            id: sideColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 22
                    implicitHeight: 22
                    radius: 4
                    color: AppColors.subtleFill(card.dark)
                    Text {
                        anchors.centerIn: parent
                        text: box.side.letter
                        font.pixelSize: 11
                        font.bold: true
                        color: AppColors.primary(card.dark, 0.9)
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    // Takes what the letter leaves, however long the path.
                    Layout.preferredWidth: 0
                    spacing: 1
                    HoverHandler { id: nameHover }
                    ToolTip.visible: nameHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: PathDisplay.toolTip(box.side.path)
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            objectName: "sideName"
                            Layout.fillWidth: true
                            Layout.maximumWidth: TextFit.whole(implicitWidth)
                            text: box.side.name
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: AppColors.primary(card.dark, 0.9)
                        }
                        LinkButton {
                            text: "Show"
                            onClicked: PathActions.reveal([box.side.path])
                        }
                        Item { Layout.fillWidth: true }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: box.side.location
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.pixelSize: 11
                        font.family: "monospace"
                        color: card.secondary
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                text: box.side.facts
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: card.secondary
            }
            SegmentMeter {
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                value: box.side.share
                segments: 24
                direction: Qt.Horizontal
                color: card.accent
                gap: 1.5
                label: "Share of this folder also in the other"
            }
            Text {
                objectName: "shareLine"
                Layout.fillWidth: true
                text: box.side.shareLine
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: card.secondary
            }
            Text {
                visible: box.side.incomplete
                Layout.fillWidth: true
                text: "Part of this folder could not be read. It is never treated as redundant."
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: AppColors.dangerRed
            }
            Text {
                visible: text !== ""
                Layout.fillWidth: true
                text: box.side.copiesLine
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: card.secondary
            }
            Text {
                visible: text !== ""
                Layout.fillWidth: true
                text: box.side.ignored
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: AppColors.warningAmber
                HoverHandler { id: ignoredHover }
                ToolTip.visible: ignoredHover.hovered
                ToolTip.delay: 600
                ToolTip.text: "Not compared: dependency and build folders, caches or special files. They are deleted with the folder."
            }
            Text {
                objectName: "onlyHeadline"
                visible: text !== ""
                Layout.fillWidth: true
                text: box.side.onlyHeadline
                font.pixelSize: 11
                font.weight: Font.Medium
                color: AppColors.warningAmber
            }
            // A Column, not a layout, holds the rows: Qt 6.4's layouts can lay out a
            // row the Repeater has just deleted.
            Column {
                id: listedColumn
                visible: box.side.onlyHeadline !== ""
                Layout.fillWidth: true
                spacing: 1
                Repeater {
                    model: box.side.listed
                    Text {
                        required property string modelData
                        width: listedColumn.width
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.pixelSize: 10
                        font.family: "monospace"
                        color: card.secondary
                    }
                }
            }
            LinkButton {
                objectName: "onlyToggle"
                visible: box.side.toggleTitle !== ""
                text: box.side.toggleTitle
                onClicked: card.cardModel.toggleExpanded(box.isA)
            }
            Text {
                visible: text !== ""
                Layout.fillWidth: true
                text: box.side.notListed
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: card.secondary
            }
            Text {
                visible: box.side.locked
                text: "Protected location. Never deleted."
                font.pixelSize: 11
                color: AppColors.warningAmber
            }
            Item {
                id: tickHolder
                // Why the tick cannot be pressed, shown on hover.
                readonly property string help: tick.enabled ? "" : "The folder that keeps these files safe is already selected, or has something selected inside it"
                objectName: "sideTickHolder"
                visible: !box.side.locked && box.side.offersTick
                implicitWidth: tick.implicitWidth
                implicitHeight: tick.implicitHeight
                // A disabled button takes no hover: the holder tells why.
                HoverHandler { id: tickHover }
                ToolTip.visible: tickHover.hovered && tickHolder.help !== ""
                ToolTip.delay: 600
                ToolTip.text: tickHolder.help
                AbstractButton {
                    id: tick
                    objectName: "sideTick"
                    enabled: !box.side.keeperBlocked
                    opacity: enabled ? 1 : 0.45
                    Accessible.name: box.side.selected ? "Will be moved to Trash" : "Select to move to Trash"
                    onClicked: card.cardModel.tick(box.isA)
                    contentItem: RowLayout {
                        spacing: 6
                        SelectMark {
                            selected: box.side.selected
                        }
                        Text {
                            text: box.side.selected ? "Will be moved to Trash" : "Select to move to Trash"
                            font.pixelSize: 12
                            color: box.side.selected ? AppColors.dangerRed : AppColors.primary(card.dark, 0.9)
                        }
                    }
                    background: FocusRing { visible: tick.visualFocus }
                }
            }
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                objectName: "relationHeadline"
                readonly property string text: headline.text
                implicitWidth: headline.implicitWidth + 14
                implicitHeight: headline.implicitHeight + 6
                radius: 4
                color: AppColors.faded(card.badgeColor, 0.16)
                Text {
                    id: headline
                    anchors.centerIn: parent
                    text: card.cardModel.headline
                    font.pixelSize: 11
                    font.bold: true
                    font.family: "monospace"
                    color: card.badgeColor
                }
            }
            Item { Layout.fillWidth: true }
            Chip {
                objectName: "compareChip"
                visible: card.viewModel.hasOnCompare
                text: "Compare"
                symbol: "arrow.left.arrow.right"
                help: "Open both folders in Compare"
                onClicked: card.viewModel.openInCompare(card.sideA.path, card.sideB.path)
            }
        }
        Text {
            objectName: "relationExplanation"
            Layout.fillWidth: true
            text: card.cardModel.explanation
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: card.secondary
        }
        SideBox {
            objectName: "sideA"
            Layout.fillWidth: true
            side: card.sideA
            isA: true
        }
        SideBox {
            objectName: "sideB"
            Layout.fillWidth: true
            side: card.sideB
            isA: false
        }
    }
}
