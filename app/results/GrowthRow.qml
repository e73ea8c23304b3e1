// One folder that grew since the previous scan, on the Results page's
// history card: its path and how much it grew; a click opens it on the Disk
// Space map.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets

AbstractButton {
    id: row

    property string path: ""
    property string delta: ""
    readonly property color primary: AppColors.primary(row.Environment.colorScheme === "dark", 0.85)

    implicitHeight: 18
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: "Open on the Disk Space map"
    ToolTip.delay: 600
    Accessible.name: path

    // Room at the ends for the ring of the Tab key round the row.
    leftPadding: 4
    rightPadding: 4
    background: FocusRing {
        objectName: "focusRing"
        visible: row.visualFocus
    }

    contentItem: RowLayout {
        Text {
            Layout.fillWidth: true
            text: row.path
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.family: "monospace"
            elide: Text.ElideLeft
            color: row.primary
            opacity: row.enabled ? 1 : 0.5
        }
        Text {
            text: row.delta
            font.pixelSize: 12
            color: AppColors.dangerRed
        }
    }
}
