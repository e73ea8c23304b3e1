// Catalogue preview: the attractor in purple at level 0.4, 5000 points, filling the stage of a catalogue row.
import QtQuick
import Orvia

CliffordAttractorView {
    width: 832
    height: 142
    tint: "#BF5AF2"
    level: 0.4
    points: 5000
}
