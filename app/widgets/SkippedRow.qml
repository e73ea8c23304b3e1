// One entry of a skipped sheet: its name and the folder holding it, the
// reason as a badge, and the buttons to its folder on the map (where there
// is a map) and to the file manager.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Kelvaro.Widgets

Item {
    id: row

    required property string path
    required property string shownName
    required property string folder
    required property bool dir
    required property string reasonTitle
    required property string explanation
    required property bool unread
    // The entry lies on a map the sheet can open (default true).
    property bool mapped: true
    readonly property color ink: ForegroundStyle.primary

    // "Open the folder that holds it on the map" was pressed.
    signal openFolder()

    implicitHeight: layout.implicitHeight + 10

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        SymbolImage {
            Layout.preferredWidth: 18
            name: row.dir ? "folder" : "doc"
            size: 13
            color: ForegroundStyle.secondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 40
            spacing: 1
            ToolTip.visible: nameHover.hovered
            ToolTip.text: PathDisplay.toolTip(row.path)
            ToolTip.delay: 800
            HoverHandler {
                id: nameHover
            }
            Text {
                objectName: "rowName"
                Layout.fillWidth: true
                text: row.shownName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                font.weight: Font.Medium
                color: ForegroundStyle.primary
            }
            Text {
                objectName: "rowFolder"
                Layout.fillWidth: true
                text: row.folder
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.family: "monospace"
                font.pixelSize: 10
                color: ForegroundStyle.secondary
            }
        }
        Label {
            objectName: "reasonBadge"
            Layout.leftMargin: 6
            text: row.reasonTitle
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            font.pixelSize: 11
            font.weight: Font.Medium
            color: row.unread ? AppColors.warningAmber : ForegroundStyle.secondary
            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(row.ink.r, row.ink.g, row.ink.b, 0.06)
            }
            ToolTip.visible: badgeHover.hovered
            ToolTip.text: row.explanation
            ToolTip.delay: 500
            HoverHandler {
                id: badgeHover
            }
        }
        Row {
            spacing: 4
            SheetIconButton {
                objectName: "openFolderButton"
                visible: row.mapped
                symbol: "arrow.down.right.circle"
                help: qsTr("Open the folder that holds it on the map")
                onClicked: row.openFolder()
            }
            SheetIconButton {
                objectName: "revealButton"
                symbol: "magnifyingglass"
                help: qsTr("Reveal in File Manager")
                onClicked: if (row.path !== "") PathActions.reveal([row.path])
            }
        }
    }
}
