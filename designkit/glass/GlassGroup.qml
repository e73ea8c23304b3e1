// Groups neighbouring glass so it could blend as one; without platform glass
// the content is shown unchanged and `spacing` is not used.
import QtQuick

Item {
    id: group

    // Default: undefined (the container's own spacing).
    property var spacing
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
}
