// The modal's card: its content on a control slab (radius 24, base 0.55 by
// default) with a drop shadow (black at 0.4, blur 34, 14 down).
import QtQuick
import Orvia.glass

Item {
    id: card

    // Default 24.
    property real cornerRadius: 24
    // Default 0.55.
    property real baseOpacity: 0.55
    default property alias content: slab.content

    implicitWidth: slab.implicitWidth
    implicitHeight: slab.implicitHeight

    SoftShape {
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.bottomMargin: -14
        radius: card.cornerRadius
        blur: 34
        color: Glass.opacity("black", 0.4)
    }
    ControlSlab {
        id: slab
        anchors.fill: parent
        cornerRadius: card.cornerRadius
        baseOpacity: card.baseOpacity
    }
}
