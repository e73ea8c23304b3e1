// A recessed area inside a card: a faint wash (ordinary look) or a dark
// inset (instrument look); no border.
import QtQuick
import Orvia.platform
import Kelvaro.Widgets

Item {
    id: well

    // Inset of the content on every edge; default 12.
    property real padding: 12
    default property alias content: holder.data

    readonly property bool dark: well.Environment.colorScheme === "dark"
    readonly property bool instrument: well.Environment.instrumentStyle

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding

    Rectangle {
        anchors.fill: parent
        radius: well.instrument ? 8 : 12
        color: well.instrument ? Qt.rgba(0, 0, 0, 0.35) : AppColors.faintFill(well.dark)
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: well.padding
    }
}
