// A model picker row outside edit mode: name (with a pin when pinned), the
// route and detail line, a checkmark on the selection; a leading swipe
// offers Pin or Unpin.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

SwipeDelegate {
    id: row

    property string name: ""
    property string secondLine: ""
    property bool pinned: false
    property bool selected: false

    signal picked()
    signal pinToggled()

    implicitHeight: Math.max(44, implicitContentHeight + 12)
    padding: 0
    leftPadding: 16
    rightPadding: 16
    Accessible.selected: row.selected
    background: Rectangle {
        color: row.pressed ? Glass.opacity(row.ForegroundStyle.primary, 0.06) : "transparent"
    }
    contentItem: ModelPickerRowLabel {
        name: row.name
        secondLine: row.secondLine
        pinned: row.pinned
        selected: row.selected
    }
    swipe.left: Rectangle {
        width: 84
        height: row.height
        color: Containers.systemColor("orange", row.Environment.colorScheme === "dark")
        Text {
            anchors.centerIn: parent
            text: row.pinned ? qsTr("Unpin") : qsTr("Pin")
            color: "white"
            font.pixelSize: TextStyles.body
            font.weight: Font.DemiBold
        }
        SwipeDelegate.onClicked: {
            row.pinToggled()
            row.swipe.close()
        }
    }
    onClicked: if (swipe.position === 0) row.picked()
}
