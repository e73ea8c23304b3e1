// A panel that reads as one instrument: a tinted border over a faint tinted
// wash, a header with an optional symbol, a wide-face title and an optional
// headline value, and the card's children below it.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.instruments

Item {
    id: card

    // Header title. Default empty.
    property string title: ""
    // Symbol before the title; empty (the default) shows none.
    property string systemImage: ""
    // Headline value at the header's end; empty (the default) shows none.
    property string value: ""
    // Accent of symbol, value, wash and border. Default the instrument cyan.
    property color tint: InstrumentTokens.cyan
    // The content: children of the card land under the header.
    default property alias content: body.data

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property bool increased: Environment.colorSchemeContrast === "increased"
    // The value's ink: the tint, made to read on the card's wash (over white
    // in light; over a bright backdrop's blue in dark), aiming at 5:1 so it
    // keeps 4.5:1 where the backdrop shows a little through the card.
    readonly property color valueInk: AppTheme.readableInk(
        card.tint, Qt.tint(card.dark ? "#3C3C78" : "white", Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.07)), 5)

    implicitWidth: Math.max(header.implicitWidth, body.childrenRect.width) + 28
    implicitHeight: header.implicitHeight + 10 + body.childrenRect.height + 28

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: card.dark ? Qt.rgba(0, 0, 0, 0.34) : Qt.rgba(1, 1, 1, 0.7)
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.07)
        border.width: 1
        border.color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, card.increased ? 0.9 : 0.45)
    }

    Row {
        id: header
        x: 14
        y: 14
        width: card.width - 28
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: card.title + (card.value.length > 0 ? ", " + card.value : "")

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: card.systemImage.length > 0
            name: card.systemImage
            size: 15
            color: card.tint
        }
        Text {
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, header.width - valueText.width - 16
                            - (card.systemImage.length > 0 ? 23 : 0))
            text: card.title
            font: InstrumentTokens.wideFace(17)
            elide: Text.ElideRight
            color: ForegroundStyle.primary
        }
        Item {
            width: Math.max(8, header.width - titleText.width - valueText.width - 16
                            - (card.systemImage.length > 0 ? 23 : 0))
            height: 1
        }
        Text {
            id: valueText
            anchors.verticalCenter: parent.verticalCenter
            visible: card.value.length > 0
            text: card.value
            objectName: "instrumentCardValue"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: card.valueInk
        }
    }

    Item {
        id: body
        x: 14
        y: header.y + header.height + 10
        width: card.width - 28
        height: Math.max(0, card.height - y - 14)
    }
}
