// The background of the glass input surface, for text fields and editors.
import QtQuick
import Orvia.platform
import Orvia.glass

Item {
    id: back

    // Default 9.5 (the default scale's step −2).
    property real radius: 9.5

    Rectangle {
        anchors.fill: parent
        radius: back.radius
        antialiasing: true
        color: Glass.opacity("black", 0.22)
    }
    Material {
        anchors.fill: parent
        kind: "ultraThin"
        radius: back.radius
        edge: false
    }
    Rectangle {
        anchors.fill: parent
        radius: back.radius
        antialiasing: true
        color: "transparent"
        border.width: 1
        border.color: Glass.opacity("white", 0.09)
    }
}
