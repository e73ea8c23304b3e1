// One identical set in the folder table: its tick box, name and parent,
// copies, size of one copy and the space it can free. A click opens it, and
// so makes it the list's current row; as the current row, Space ticks it and
// Return opens it.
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

    required property SetPages sets
    required property TickedFolders ticked
    required property bool narrow
    // Roles of the set rows.
    required property int index
    required property string name
    required property string place
    required property string filesText
    required property string countText
    required property string sizeText
    required property string reclaimText
    required property bool reclaims
    required property real meter
    required property int deletableCount
    required property int tickState
    required property bool open
    required property string firstDir
    required property bool anyLocked

    readonly property bool dark: line.Environment.colorScheme === "dark"
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property color secondary: AppColors.primary(dark, 0.55)

    objectName: "setLine:" + index
    implicitHeight: 40 + 1
    // The list gives its current row the keyboard.
    Keys.onSpacePressed: if (line.deletableCount > 0) line.ticked.toggleSetAt(line.index)
    Keys.onReturnPressed: line.sets.openAt(line.index)
    Keys.onEnterPressed: line.sets.openAt(line.index)

    Rectangle {
        anchors.fill: row
        color: line.open ? AppColors.faded(line.accent, 0.18)
                         : line.tickState !== 0 ? AppColors.faded(AppColors.dangerRed, 0.06) : "transparent"
    }
    Rectangle {
        id: openBar
        visible: line.open
        width: 3
        height: row.height
        color: line.accent
    }
    NeonGlow {
        anchors.fill: openBar
        source: openBar
        color: line.accent
        intensity: line.open ? 0.6 : 0
    }
    // Under the row's content, so the tick box keeps its own clicks.
    CurrentRowRing {
        objectName: "currentRing"
        anchors.fill: row
        visible: line.activeFocus
        accent: line.accent
    }
    MouseArea {
        anchors.fill: row
        onClicked: {
            line.ListView.view.forceActiveFocus()
            line.sets.openAt(line.index)
        }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        height: 40
        spacing: 10

        AbstractButton {
            objectName: "setTick"
            // The list's current row takes Space; the tick is for the pointer.
            focusPolicy: Qt.NoFocus
            Layout.leftMargin: 12
            Layout.preferredWidth: 20
            Layout.minimumWidth: 20
            Layout.preferredHeight: 20
            enabled: line.deletableCount > 0
            opacity: enabled ? 1 : 0.3
            Accessible.name: "Select every copy of " + line.name + " except one"
            onClicked: line.ticked.toggleSetAt(line.index)
            contentItem: Item {
                TriMark {
                    anchors.centerIn: parent
                    rowState: line.tickState
                }
            }
            background: Item {}
        }
        ColumnLayout {
            Layout.fillWidth: true
            // Takes what the fixed columns leave, however long its texts.
            Layout.preferredWidth: 0
            spacing: 1
            RowLayout {
                Layout.fillWidth: true
                spacing: 5
                SymbolImage {
                    visible: line.anyLocked
                    name: "lock.fill"
                    size: 9
                    color: AppColors.warningAmber
                }
                Text {
                    Layout.fillWidth: true
                    text: line.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: AppColors.primary(line.dark, 0.9)
                    ToolTip.visible: nameHover.hovered && PathDisplay.escaped(line.firstDir)
                    ToolTip.text: PathDisplay.toolTip(line.firstDir)
                    ToolTip.delay: 600
                    HoverHandler {
                        id: nameHover
                    }
                }
            }
            // The place gives way; the file count always shows whole (cut in
            // the middle, "2,418 files" read as "…,418 files"). The place is
            // shortened to the room the count leaves, so the two stay together.
            // Placed by hand, not by a layout: the place's text follows the
            // line's width, which a layout would see as a change of its own.
            Item {
                id: parentLine
                Layout.fillWidth: true
                implicitHeight: files.implicitHeight
                TextMetrics {
                    id: placeFit
                    font: place.font
                    text: line.place
                    elide: Text.ElideMiddle
                    elideWidth: Math.max(0, parentLine.width - files.implicitWidth)
                }
                Text {
                    id: place
                    objectName: "setPlace"
                    text: placeFit.elidedText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font.pixelSize: 10
                    font.family: "monospace"
                    color: line.secondary
                }
                Text {
                    id: files
                    objectName: "setFiles"
                    x: place.implicitWidth
                    text: line.filesText
                    maximumLineCount: 1
                    font.pixelSize: 10
                    font.family: "monospace"
                    color: line.secondary
                }
            }
        }
        Text {
            Layout.preferredWidth: 54
            Layout.minimumWidth: 54
            horizontalAlignment: Text.AlignRight
            text: line.countText
            font.pixelSize: 13
            color: line.secondary
        }
        Text {
            Layout.preferredWidth: 70
            Layout.minimumWidth: 70
            horizontalAlignment: Text.AlignRight
            text: line.sizeText
            font.pixelSize: 13
            color: line.secondary
        }
        RowLayout {
            objectName: "reclaimCell"
            Layout.preferredWidth: line.narrow ? 80 : 140
            Layout.minimumWidth: line.narrow ? 80 : 140
            Layout.maximumWidth: line.narrow ? 80 : 140
            Layout.rightMargin: 12
            spacing: 6
            Item { Layout.fillWidth: true }
            // Always in the row, only its width follows the layout: a layout
            // item that turns visible after the first layout is left at zero
            // size, and the meters vanished when the window widened.
            Item {
                Layout.preferredWidth: line.narrow ? 0 : 50
                Layout.minimumWidth: line.narrow ? 0 : 50
                Layout.preferredHeight: 8
                SegmentMeter {
                    objectName: "reclaimMeter"
                    anchors.fill: parent
                    visible: !line.narrow
                    value: line.meter
                    segments: 10
                    direction: Qt.Horizontal
                    color: InstrumentTokens.green
                    gap: 1.5
                    label: "Reclaimable space relative to the largest on this page"
                }
            }
            Text {
                objectName: "reclaimText"
                text: line.reclaimText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: line.reclaims ? AppColors.successGreen : line.secondary
            }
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
