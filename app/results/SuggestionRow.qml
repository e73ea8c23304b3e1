// One kind of removable files on the disk-space card: its name, a meter of
// its share of the largest kind, and its size; a click shows the kind on
// the Disk Space tab.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Orvia.instruments
import Kelvaro.Widgets

AbstractButton {
    id: row

    property string label: ""
    property color tint: "#ffc233"
    property real fraction: 0
    property string bytes: ""
    property string tooltip: ""
    readonly property bool dark: Environment.colorScheme === "dark"

    hoverEnabled: true
    implicitHeight: 18
    ToolTip.visible: hovered
    ToolTip.text: tooltip
    ToolTip.delay: 600
    Accessible.name: label

    // Room at the ends for the ring of the Tab key round the row.
    leftPadding: 4
    rightPadding: 4
    background: FocusRing {
        objectName: "focusRing"
        visible: row.visualFocus
    }

    contentItem: RowLayout {
        spacing: 8

        Text {
            Layout.preferredWidth: 150
            text: row.label
            font.pixelSize: 12
            color: row.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
            elide: Text.ElideRight
        }
        SegmentMeter {
            Layout.fillWidth: true
            Layout.preferredHeight: 7
            value: row.fraction
            segments: 24
            gap: 1.5
            color: row.tint
            label: row.label + " share"
        }
        Text {
            Layout.preferredWidth: 76
            horizontalAlignment: Text.AlignRight
            text: row.bytes
            font.pixelSize: 12
            color: row.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
        }
    }
}
