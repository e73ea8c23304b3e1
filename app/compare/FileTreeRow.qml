// One row of a compare side's tree: chevron, icon, name and status dot, at
// its nesting depth. A folder row toggles its children; a file row selects.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Kelvaro.Preferences
import Kelvaro.Widgets

Item {
    id: row

    required property int index
    required property string name
    required property bool isDirectory
    required property int depth
    required property string status
    required property bool isExpanded
    required property string selectionKey
    required property string iconTint

    // Drawn with the selection fill and bar. Default false.
    property bool isSelected: false
    // The accent colour. Default: the accent store's, for the row's scheme.
    property color accent: row.Environment.colorScheme === "dark" ? ThemeStore.darkColor : ThemeStore.lightColor

    // The colour of a file's icon, by the tint its extension gives.
    readonly property color iconColor: iconTint === "accent" ? accent
                                     : iconTint === "amber" ? AppColors.statusAmber
                                     : iconTint === "sky" ? AppColors.statusSky
                                     : ForegroundStyle.secondary
    readonly property color dotColor: AppColors.fileStatus(status, accent)
    readonly property real leadingPadding: depth * 18 + 12

    // A file row was clicked.
    signal select()
    // A folder row was clicked.
    signal toggle()

    objectName: "row:" + name
    implicitHeight: 26
    height: 26

    // A reused row takes its new state without turning its chevron.
    ListView.onPooled: turn.enabled = false
    ListView.onReused: turn.enabled = Qt.binding(() => !Appearance.reduceMotion)

    Rectangle {
        anchors.fill: parent
        color: row.accent
        opacity: row.isSelected ? 0.12 : 0
    }
    Rectangle {
        width: 2
        height: parent.height
        color: row.accent
        visible: row.isSelected
    }

    Row {
        id: line
        anchors.left: parent.left
        anchors.leftMargin: row.leadingPadding
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Item {
            width: 12
            height: 16
            SymbolImage {
                id: chevron
                objectName: "chevron"
                anchors.centerIn: parent
                visible: row.isDirectory
                name: "chevron.right"
                size: 12
                color: ForegroundStyle.secondary
                rotation: row.isExpanded ? 90 : 0
                Behavior on rotation {
                    id: turn
                    enabled: !Appearance.reduceMotion
                    NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
                }
            }
        }
        SymbolImage {
            objectName: "icon"
            width: 16
            height: 16
            name: row.isDirectory ? (row.isExpanded ? "folder.fill" : "folder") : "doc"
            size: 13
            color: row.isDirectory ? Qt.rgba(AppColors.statusAmber.r, AppColors.statusAmber.g, AppColors.statusAmber.b, 0.8) : row.iconColor
        }
        Text {
            width: line.width - 12 - 16 - 7 - 3 * line.spacing
            height: 16
            verticalAlignment: Text.AlignVCenter
            text: PathDisplay.shown(row.name)
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 12
            color: ForegroundStyle.primary
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        Rectangle {
            objectName: "dot"
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: row.dotColor
            visible: !row.isDirectory && row.status !== ""
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.isDirectory ? row.toggle() : row.select()
    }
}
