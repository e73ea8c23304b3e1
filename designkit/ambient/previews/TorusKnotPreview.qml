// Catalogue preview: the torus knot in cyan at level 0.2, filling the stage of a catalogue row.
import QtQuick
import Orvia.ambient

TorusKnotView {
    width: 804  // the widest row's stage less its padding of 14 each side
    height: 142
    tint: "#64D2FF"
    level: 0.2
    p: 2
    q: 3
}
