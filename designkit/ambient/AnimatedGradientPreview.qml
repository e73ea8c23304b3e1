// Catalogue preview: the aurora gradient, drifting, filling the stage of a catalogue row.
import QtQuick
import Orvia

Item {
    width: 832
    height: 142
    AnimatedGradient { anchors.fill: parent; kind: OrviaBackdrop.Aurora }
}
