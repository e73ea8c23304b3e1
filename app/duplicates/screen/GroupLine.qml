// One duplicate group in the table: its tick, name, copies, size and the
// space a delete would reclaim. A click opens it in the group detail and
// makes it the list's current row; as the current row, Space ticks it and
// Return opens it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: line

    required property DuplicateScanViewModel viewModel
    required property int index
    required property string hash
    required property real count
    required property real size
    required property real reclaim
    required property var deleteIndices
    required property int rowState
    required property string displayName
    required property string nameToolTip

    readonly property bool dark: line.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor
    readonly property bool isOpen: line.index === line.viewModel.pages.openRowIndex
    // No copy of the group can be deleted.
    readonly property bool locked: line.deleteIndices.length === 0

    objectName: "groupLine:" + hash
    implicitHeight: 33
    // The list gives its current row the keyboard.
    Keys.onSpacePressed: if (!line.locked) line.viewModel.selection.toggleRowAt(line.index)
    Keys.onReturnPressed: line.viewModel.pages.openHash = line.hash
    Keys.onEnterPressed: line.viewModel.pages.openHash = line.hash

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 1
        color: line.isOpen ? AppColors.faded(line.accent, 0.18)
                           : line.rowState !== 0 ? AppColors.faded(AppColors.dangerRed, 0.06) : "transparent"
    }
    Rectangle {
        visible: line.isOpen
        width: 3
        height: parent.height - 1
        color: line.accent
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppColors.primary(line.dark, 0.06)
    }

    CurrentRowRing {
        objectName: "currentRing"
        anchors.fill: parent
        anchors.bottomMargin: 1
        visible: line.activeFocus
        accent: line.accent
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            line.ListView.view.forceActiveFocus()
            line.viewModel.pages.openHash = line.hash
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.bottomMargin: 1
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        AbstractButton {
            objectName: "tick"
            Layout.preferredWidth: 20
            Layout.minimumWidth: 20
            Layout.alignment: Qt.AlignVCenter
            // The list's current row takes Space; the tick is for the pointer.
            focusPolicy: Qt.NoFocus
            enabled: !line.locked
            opacity: line.locked ? 0.3 : 1
            contentItem: TriMark { rowState: line.rowState }
            Accessible.name: "Select the copies of " + line.displayName + " that would be deleted"
            onClicked: line.viewModel.selection.toggleRowAt(line.index)
        }
        Row {
            Layout.fillWidth: true
            // Takes what the fixed columns leave, however long the name.
            Layout.preferredWidth: 0
            spacing: 5
            SymbolImage {
                visible: line.locked
                anchors.verticalCenter: parent.verticalCenter
                name: "lock.fill"
                size: 9
                color: AppColors.warningAmber
            }
            Text {
                objectName: "name"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (line.locked ? 14 : 0)
                text: line.displayName
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 13
                font.weight: Font.Medium
                color: line.locked ? line.secondary : line.ink
                ToolTip.visible: nameHover.hovered && line.nameToolTip !== ""
                ToolTip.text: line.nameToolTip
                ToolTip.delay: 600
                HoverHandler {
                    id: nameHover
                }
            }
        }
        Text {
            Layout.preferredWidth: 54
            Layout.minimumWidth: 54
            horizontalAlignment: Text.AlignRight
            text: Formatters.grouped(line.count)
            font.pixelSize: 13
            color: line.secondary
        }
        Text {
            Layout.preferredWidth: 70
            Layout.minimumWidth: 70
            horizontalAlignment: Text.AlignRight
            text: Formatters.byteCount(line.size)
            font.pixelSize: 13
            color: line.secondary
        }
        Text {
            objectName: "reclaim"
            Layout.preferredWidth: 82
            Layout.minimumWidth: 82
            horizontalAlignment: Text.AlignRight
            text: line.locked ? "none" : Formatters.byteCount(line.reclaim)
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: line.locked ? line.secondary : AppColors.successGreen
        }
    }
}
