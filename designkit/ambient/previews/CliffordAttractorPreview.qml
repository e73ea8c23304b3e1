// Catalogue preview: the attractor in purple at level 0.4, 5000 points, filling the stage of a catalogue row.
import QtQuick
import Orvia.ambient

CliffordAttractorView {
    width: 804  // the widest row's stage less its padding of 14 each side
    height: 142
    tint: "#BF5AF2"
    level: 0.4
    points: 5000
}
