// A titled glass card for phone-style settings: an upper-case header with a
// symbol, the content below it (one row per child, 14 apart), on regular
// glass with corners of 24, filling the width offered.
import QtQuick
import QtQuick.Layouts
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: card

    // Shown in capitals with 0.5 pt tracking; the stored text is unchanged.
    property string title: ""
    property string systemImage: ""
    default property alias content: rows.data

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    LiquidGlass {
        anchors.fill: parent
        radius: 24
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 14

        RowLayout {
            spacing: 8
            SymbolImage {
                name: card.systemImage
                size: TextStyles.subheadline
                color: card.ForegroundStyle.secondary
            }
            Text {
                Layout.fillWidth: true
                text: card.title.toUpperCase()
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
                font.letterSpacing: 0.5
                color: card.ForegroundStyle.secondary
                wrapMode: Text.Wrap
            }
        }
        ColumnLayout {
            id: rows
            // The glass inside lies on the card's pane.
            Environment.overrides: ({ glassBelow: true })
            Layout.fillWidth: true
            spacing: 14
        }
    }
}
