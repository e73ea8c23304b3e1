// A chrome-less symbol button of the composer: the icon alone, no frame.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: button

    property string symbol: ""
    // Default 24.
    property real size: 24
    property color color: button.ForegroundStyle.secondary

    signal clicked()

    implicitWidth: icon.implicitWidth
    implicitHeight: icon.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (button.enabled) button.clicked()

    SymbolImage {
        id: icon
        anchors.centerIn: parent
        name: button.symbol
        size: button.size
        color: button.color
    }
    TapHandler {
        onTapped: button.clicked()
    }
}
