// Catalogue preview: the trace sample padded by 10 on black at 0.85.
import QtQuick

Rectangle {
    width: 420
    height: 180
    color: Qt.rgba(0, 0, 0, 0.85)
    GlowTraceSample { anchors.fill: parent; anchors.margins: 10 }
}
