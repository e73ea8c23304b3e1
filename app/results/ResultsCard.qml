// A card of the Results page: a tinted rounded panel with a header row of
// symbol, title, optional count and trailing text, and its content below.
import QtQuick
import QtQuick.Layouts
import Orvia

Rectangle {
    id: card

    property color tint: "#ff942e"
    property string symbol: ""
    property string title: ""
    property string count: ""
    property string trailing: ""
    property real spacing: 10
    default property alias content: body.data
    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property bool instrument: Environment.instrumentStyle

    implicitHeight: layout.implicitHeight + 28
    radius: 16
    color: instrument ? Qt.rgba(0.02, 0.04, 0.1, 0.75)
         : dark ? Qt.rgba(1, 1, 1, 0.06) : Qt.rgba(1, 1, 1, 0.6)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, instrument ? 0.45 : 0.25)

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, card.dark ? 0.06 : 0.05)
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 14
        spacing: card.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            SymbolImage {
                name: card.symbol
                size: 13
                color: card.tint
            }
            Text {
                text: card.title
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: card.dark ? "white" : "black"
                elide: Text.ElideRight
                Layout.fillWidth: card.count === ""
            }
            Text {
                visible: card.count !== ""
                text: card.count
                font.pixelSize: 11
                color: card.dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
                Layout.fillWidth: true
            }
            Text {
                visible: card.trailing !== ""
                text: card.trailing
                font.pixelSize: 11
                color: card.dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: card.spacing
        }
    }
}
