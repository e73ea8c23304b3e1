// Catalogue preview: three months as bars in a frame 280 wide.
import QtQuick
import Orvia.charts

Item {
    width: 280
    height: bars.implicitHeight

    ThemedBarList {
        id: bars
        width: parent.width
        items: [Charts.item("May", 34), Charts.item("Jun", 58), Charts.item("Jul", 82)]
    }
}
