// Catalogue preview: the checker, filling the stage of a catalogue row.
import QtQuick
import Orvia.ambient

Item {
    width: 804  // the widest row's stage less its padding of 14 each side
    height: 142
    GridPattern { anchors.fill: parent }
}
