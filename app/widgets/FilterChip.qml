// One filter chip of the compare header: a status's count, its name and its
// share of all compared entries on a segment meter. Pressing it toggles the
// page's filter to its status.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.instruments

Item {
    id: chip

    required property string title
    required property string status
    // The number of entries of this status, as shown.
    required property string countText
    // The meter's accessibility label ("Identical share").
    required property string meterLabel
    // count / total in 0…1; 0 when nothing was compared.
    required property real share
    required property color tint
    // The page's filter is this chip's status. Default false.
    property bool active: false

    readonly property bool lightScheme: chip.Environment.colorScheme !== "dark" && !chip.Environment.instrumentStyle

    signal clicked()

    implicitHeight: column.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.name: chip.title
    Accessible.checkable: true
    Accessible.checked: chip.active

    // A dark plate under the tint on dark surfaces; a faint one in the light
    // scheme, where the full plate turns the tints muddy.
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(0, 0, 0, chip.lightScheme ? 0.04 : 0.3)
    }
    Rectangle {
        objectName: "chipFill"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, chip.active ? 0.16 : 0.06)
        border.width: 1
        border.color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, chip.active ? 0.9 : 0.45)
        Behavior on color {
            enabled: !Appearance.reduceMotion
            ColorAnimation { duration: 150; easing.type: Easing.InOutQuad }
        }
        Behavior on border.color {
            enabled: !Appearance.reduceMotion
            ColorAnimation { duration: 150; easing.type: Easing.InOutQuad }
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: 3

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: countLabel.implicitWidth
            implicitHeight: countLabel.implicitHeight
            NeonGlow {
                anchors.fill: countLabel
                source: countLabel
                color: chip.tint
                intensity: 0.4
            }
            Text {
                id: countLabel
                objectName: "count"
                text: chip.countText
                font.family: "monospace"
                font.pixelSize: 20
                font.bold: true
                color: chip.tint
            }
        }
        Text {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.title
            font.pixelSize: 10
            font.weight: Font.Medium
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.5
            color: ForegroundStyle.secondary
        }
        SegmentMeter {
            objectName: "meter"
            x: 10
            width: parent.width - 20
            height: 4
            value: chip.share
            segments: 20
            direction: Qt.Horizontal
            color: chip.tint
            gap: 1.5
            label: chip.meterLabel
            Accessible.ignored: true
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: chip.clicked()
    }
}
