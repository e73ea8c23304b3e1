// Catalogue preview: the Lissajous figure in mint at level 0.3, filling the stage of a catalogue row.
import QtQuick
import Orvia.ambient

LissajousView {
    width: 804  // the widest row's stage less its padding of 14 each side
    height: 142
    tint: "#66D4CF"
    level: 0.3
}
