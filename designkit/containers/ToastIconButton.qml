// A toast's chrome-less symbol button in a 22-point square.
import QtQuick
import Orvia.platform

Item {
    id: button

    property string symbol: ""
    property real symbolSize: TextStyles.callout
    property color symbolColor: "transparent"

    signal clicked()

    width: 22
    height: 22
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.clicked()

    SymbolImage {
        anchors.centerIn: parent
        name: button.symbol
        size: button.symbolSize
        color: button.symbolColor
        font.bold: true
    }
    TapHandler {
        onTapped: button.clicked()
    }
}
