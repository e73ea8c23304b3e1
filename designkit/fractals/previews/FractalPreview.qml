// Hosts a fractal view in the catalogue with its own window state, cut to a
// rounded rectangle of radius 10.
import QtQuick
import Orvia.platform

Item {
    id: preview

    default property alias content: frame.data

    Item {
        id: frame
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedClip {
            radius: 10
        }
    }
}
