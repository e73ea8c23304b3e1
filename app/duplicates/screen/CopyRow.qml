// One copy of the open group: its mark, folder and name, date, and the
// KEEP badge, "protected" or the "Keep" button. A click (or Space) ticks a
// copy that may be deleted; right-click opens its menu.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets
import Kelvaro.Duplicates

Item {
    id: copy

    required property int index
    required property copyFace modelData

    readonly property string path: modelData.path
    readonly property bool kept: modelData.kept
    readonly property bool isProtected: modelData.isProtected
    readonly property bool tickable: modelData.tickable
    readonly property bool ticked: modelData.ticked
    readonly property bool dark: copy.Environment.colorScheme === "dark"
    readonly property color ink: AppColors.primary(dark, 0.9)
    readonly property color secondary: AppColors.primary(dark, 0.55)
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    signal toggle()
    signal keep()
    signal reveal()

    objectName: "copy:" + index
    implicitHeight: row.implicitHeight + 12
    activeFocusOnTab: tickable
    Accessible.role: tickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: tickable ? (ticked ? "Untick " : "Tick ") + PathDisplay.shown(path) + " for deleting" : PathDisplay.shown(path)
    Accessible.onPressAction: if (copy.tickable) copy.toggle()
    Keys.onSpacePressed: if (copy.tickable) copy.toggle()

    Rectangle {
        x: 8
        width: parent.width - 16
        height: parent.height
        radius: 7
        color: copy.kept ? AppColors.faded(AppColors.successGreen, 0.12)
                         : copy.ticked ? AppColors.faded(AppColors.dangerRed, 0.08) : "transparent"
        border.width: copy.activeFocus ? 1 : 0
        border.color: copy.accent
    }

    TapHandler {
        onTapped: if (copy.tickable) copy.toggle()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    HoverHandler {
        id: hover
    }

    RowLayout {
        id: row
        x: 16
        y: 6
        width: parent.width - 32
        spacing: 8
        Item {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.alignment: Qt.AlignTop
            SymbolImage {
                visible: copy.kept
                anchors.centerIn: parent
                name: "checkmark.circle.fill"
                size: 16
                color: AppColors.successGreen
            }
            SymbolImage {
                visible: copy.isProtected
                anchors.centerIn: parent
                name: "lock.fill"
                size: 11
                color: AppColors.warningAmber
            }
            SelectMark {
                visible: copy.tickable
                anchors.centerIn: parent
                selected: copy.ticked
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            // Takes what the mark and the trailing control leave, never more.
            Layout.preferredWidth: 0
            spacing: 2
            Text {
                objectName: "copyTitle"
                Layout.fillWidth: true
                text: copy.modelData.title
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 13
                color: copy.ink
                ToolTip.visible: hover.hovered
                ToolTip.delay: 600
                ToolTip.text: PathDisplay.toolTip(copy.path)
            }
            Text {
                Layout.fillWidth: true
                text: copy.modelData.dateLine
                elide: Text.ElideRight
                font.pixelSize: 11
                color: copy.secondary
            }
        }
        Text {
            objectName: "keepBadge"
            visible: copy.kept
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 4
            text: copy.modelData.badge
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            font.pixelSize: 10
            font.weight: Font.Bold
            color: AppColors.successGreen
            Rectangle {
                z: -1
                anchors.fill: parent
                radius: height / 2
                color: AppColors.faded(AppColors.successGreen, 0.16)
            }
        }
        Text {
            objectName: "protectedLabel"
            visible: copy.isProtected
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 4
            text: "protected"
            font.pixelSize: 11
            color: AppColors.warningAmber
            ToolTip.visible: hover.hovered
            ToolTip.delay: 600
            ToolTip.text: "In a protected location. Never deleted."
        }
        AbstractButton {
            id: keepButton
            objectName: "keepButton"
            visible: copy.tickable
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 4
            padding: 2
            text: "Keep"
            background: FocusRing { visible: keepButton.visualFocus }
            contentItem: Text {
                text: "Keep"
                font.pixelSize: 11
                color: copy.accent
            }
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: "Keep this copy instead"
            onClicked: copy.keep()
        }
    }

    Menu {
        id: menu
        MenuItem {
            visible: copy.tickable
            height: visible ? implicitHeight : 0
            text: "Keep This Copy"
            onTriggered: copy.keep()
        }
        MenuItem {
            text: "Reveal in File Manager"
            onTriggered: copy.reveal()
        }
    }
}
