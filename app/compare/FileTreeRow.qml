// One row of a compare side's tree: chevron, icon, name and status dot, at
// its nesting depth. A folder row toggles its children; a file row selects.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia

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
    // The accent colour and the status colours, given by the tree view.
    property color accent: "#34c759"
    property color amber: Qt.rgba(0.961, 0.62, 0.043, 1)
    property color red: Qt.rgba(0.937, 0.267, 0.267, 1)
    property color sky: Qt.rgba(0.22, 0.741, 0.973, 1)

    // The colour of a file's icon, by the tint its extension gives.
    readonly property color iconColor: iconTint === "accent" ? accent
                                     : iconTint === "amber" ? amber
                                     : iconTint === "sky" ? sky
                                     : ForegroundStyle.secondary
    readonly property color dotColor: status === "identical" ? accent
                                    : status === "modified" ? amber
                                    : status === "only_a" ? red
                                    : status === "only_b" ? sky : "transparent"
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
            color: row.isDirectory ? Qt.rgba(row.amber.r, row.amber.g, row.amber.b, 0.8) : row.iconColor
        }
        Text {
            width: line.width - 12 - 16 - 7 - 3 * line.spacing
            height: 16
            verticalAlignment: Text.AlignVCenter
            text: row.name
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
