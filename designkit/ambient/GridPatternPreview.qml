// Catalogue preview: the checker, filling the stage of a catalogue row.
import QtQuick
import Orvia

Item {
    width: 832
    height: 142
    GridPattern { anchors.fill: parent }
}
