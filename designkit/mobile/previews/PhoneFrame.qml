// Frames a phone screen: exactly 250 × 500, cut to a rounded rectangle of 38
// with a 3-point border at 0.25 inside the edge. The screen is its child and
// fills it.
//   PhoneFrame { GlassMapScreenDemo {} }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: frame

    // The screen (its first item fills the frame).
    default property alias screen: holder.data

    implicitWidth: 250
    implicitHeight: 500
    width: 250
    height: 500

    Item {
        id: holder
        objectName: "screen"
        anchors.fill: parent
        clip: true
        readonly property Item first: children.length > 0 ? children[0] : null
        onFirstChanged: if (first) first.anchors.fill = holder
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: RoundedClip { radius: 38 }
    }
    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: 38
        antialiasing: true
        color: "transparent"
        border.width: 3
        border.color: Glass.opacity(frame.ForegroundStyle.primary, 0.25)
    }
}
