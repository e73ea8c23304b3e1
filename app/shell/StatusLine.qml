// The bottom band of a main window: how the last compare went, and the
// figures of the tab in view.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Shell

Item {
    id: line

    required property MainWindowModel models
    property color accent: "#00c7be"
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color primary: dark ? "white" : "black"
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
    readonly property string status: models.compareStatus

    implicitHeight: 28

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: line.primary
        opacity: 0.08
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        Rectangle {
            objectName: "statusDot"
            width: 6
            height: 6
            radius: 3
            color: line.status === "scanning" ? "#f59e0b"
                 : line.status === "complete" ? AppColors.statusAccent(line.accent)
                 : line.status === "error" ? "#ef4444"
                 : line.secondary
        }
        Text {
            objectName: "scanState"
            text: line.models.scanState
            font.pixelSize: 10
            font.family: "monospace"
            color: line.secondary
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            objectName: "summary"
            Layout.maximumWidth: line.width * 0.7
            text: line.models.summary
            font.pixelSize: 10
            font.family: "monospace"
            color: line.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
