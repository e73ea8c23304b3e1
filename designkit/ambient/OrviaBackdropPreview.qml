// Catalogue preview: the sigil backdrop, filling the stage of a catalogue row.
import QtQuick
import Orvia

Item {
    width: 832
    height: 142
    OrviaBackdropView { anchors.fill: parent; kind: OrviaBackdrop.Sigil }
}
