// The title row of a card: accent symbol, title, optional count, then the
// controls given as its children at the right end.
import QtQuick
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

Item {
    id: header

    // Symbol name shown first.
    property string symbol: ""
    // The card's title, shown as written.
    property string title: ""
    // A ready-made count text after the title; empty shows nothing.
    property string count: ""
    // Controls at the right end.
    default property alias trailing: trailingRow.data

    readonly property bool dark: header.Environment.colorScheme === "dark"
    readonly property bool instrument: header.Environment.instrumentStyle
    readonly property color accent: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    implicitWidth: row.implicitWidth + trailingRow.implicitWidth + 8
    implicitHeight: Math.max(row.implicitHeight, trailingRow.implicitHeight)

    Row {
        id: row
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: header.symbol
            size: 14
            color: header.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: header.title
            textFormat: Text.PlainText
            color: AppColors.primary(header.dark, 0.85)
            font.pixelSize: header.instrument ? 16 : 14
            font.weight: header.instrument ? Font.Light : Font.DemiBold
            font.letterSpacing: header.instrument ? 1.2 : 0
        }
        Text {
            visible: header.count !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: header.count
            color: AppColors.primary(header.dark, 0.55)
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
