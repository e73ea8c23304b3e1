// One overlapping pair in the folder table: how the folders relate, their
// names, the share of files they have in common and its size. A click, or
// Return on the list's current row, opens it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: line

    required property PairPages pairs
    // Roles of the pair rows.
    required property int index
    required property string pairId
    required property bool open
    required property string share
    required property string sharedSize
    required property string badge
    required property var badgeSides
    required property bool partial
    required property string nameA
    required property string nameB
    required property string help
    required property bool ticked

    readonly property bool dark: line.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color badgeColor: partial ? AppColors.warningAmber : AppColors.successGreen

    objectName: "pairLine:" + index
    implicitHeight: 42 + 1
    // The list gives its current row the keyboard.
    Keys.onReturnPressed: line.pairs.openPair = line.pairId
    Keys.onEnterPressed: line.pairs.openPair = line.pairId

    Rectangle {
        width: parent.width
        height: 42
        color: line.open ? AppColors.faded(line.accent, 0.18)
                         : line.ticked ? AppColors.faded(AppColors.dangerRed, 0.06) : "transparent"
    }
    Rectangle {
        id: openBar
        visible: line.open
        width: 3
        height: 42
        color: line.accent
    }
    NeonGlow {
        anchors.fill: openBar
        source: openBar
        color: line.accent
        intensity: line.open ? 0.6 : 0
    }
    CurrentRowRing {
        objectName: "currentRing"
        width: parent.width
        height: 42
        visible: line.activeFocus
        accent: line.accent
    }
    MouseArea {
        width: parent.width
        height: 42
        onClicked: {
            line.ListView.view.forceActiveFocus()
            line.pairs.openPair = line.pairId
        }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        height: 42
        spacing: 10

        Item {
            Layout.preferredWidth: 70
            Layout.minimumWidth: 70
            Layout.preferredHeight: badge.implicitHeight
            Rectangle {
                id: badge
                objectName: "relationBadge"
                readonly property string text: badgeText.text
                readonly property color textColor: badgeText.color
                implicitWidth: badgeText.implicitWidth + 12
                implicitHeight: badgeText.implicitHeight + 4
                width: implicitWidth
                height: implicitHeight
                radius: 4
                color: AppColors.faded(line.badgeColor, 0.16)
                // The badge's text, with "⊂" drawn between its sides.
                Row {
                    id: badgeText
                    readonly property string text: line.badge
                    readonly property color color: line.badgeColor
                    readonly property var sides: line.badgeSides
                    anchors.centerIn: parent
                    spacing: 4
                    Text {
                        id: firstSide
                        text: badgeText.sides[0]
                        font.pixelSize: 10
                        font.bold: true
                        font.family: "monospace"
                        color: badgeText.color
                    }
                    // A little taller than a capital, its arms long and its
                    // lines thin, so it reads as a sign and not a letter.
                    SubsetSign {
                        objectName: "subsetSign"
                        visible: badgeText.sides.length === 2
                        y: firstSide.baselineOffset - capital.tightBoundingRect.height - 1
                        height: capital.tightBoundingRect.height + 2
                        width: Math.round(height * 1.4)
                        lineWidth: 1
                        color: badgeText.color
                        TextMetrics {
                            id: capital
                            font: firstSide.font
                            text: "A"
                        }
                    }
                    Text {
                        visible: badgeText.sides.length === 2
                        text: badgeText.sides[badgeText.sides.length - 1]
                        font: firstSide.font
                        color: badgeText.color
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            // Takes what the fixed columns leave, however long its texts.
            Layout.preferredWidth: 0
            spacing: 1
            HoverHandler { id: namesHover }
            ToolTip.visible: namesHover.hovered
            ToolTip.delay: 600
            ToolTip.text: line.help
            Text {
                Layout.fillWidth: true
                text: line.nameA
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: 12
                font.weight: Font.Medium
                color: AppColors.primary(line.dark, 0.9)
            }
            Text {
                Layout.fillWidth: true
                text: line.nameB
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: 12
                font.weight: Font.Medium
                color: AppColors.primary(line.dark, 0.9)
            }
        }
        Text {
            objectName: "pairShare"
            Layout.preferredWidth: 48
            Layout.minimumWidth: 48
            horizontalAlignment: Text.AlignRight
            text: line.share
            font.pixelSize: 13
            color: AppColors.primary(line.dark, 0.55)
        }
        Text {
            Layout.preferredWidth: 80
            Layout.minimumWidth: 80
            horizontalAlignment: Text.AlignRight
            text: line.sharedSize
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: AppColors.primary(line.dark, 0.9)
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppColors.hairline(line.dark)
        opacity: 0.5
    }
}
