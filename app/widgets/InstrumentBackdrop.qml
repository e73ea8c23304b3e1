// Behind the instrument surface: the instruments' navy with a fine grid
// every 28 points.
import QtQuick
import Kelvaro.Widgets

Rectangle {
    id: backdrop

    color: AppColors.instrumentPanel
    Accessible.ignored: true

    InstrumentGrid {
        anchors.fill: parent
    }
}
