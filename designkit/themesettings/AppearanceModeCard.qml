// One colour scheme as a card: a 48-point preview (half light, half dark
// for System) with the mode's symbol, its name below; selected, a tint
// fill and a tinted border drawn inside the card.
import QtQuick
import QtQuick.Templates as T
import Orvia.platform
import Orvia.theme
import Orvia.glass

T.AbstractButton {
    id: card

    property int mode: AppearanceMode.System
    property bool isSelected: false

    readonly property var entry: ThemeVocabulary.appearanceModes[mode] ?? ({})
    readonly property color tint: AppTheme.accent

    padding: 10
    implicitWidth: Math.max(90, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: entry.title ?? ""
    Accessible.checked: isSelected

    background: Rectangle {
        radius: 10
        antialiasing: true
        color: card.isSelected ? Glass.opacity(card.tint, 0.1) : Glass.opacity(card.ForegroundStyle.primary, 0.05)
        border.width: card.isSelected ? 1.5 : 0.5
        border.color: card.isSelected ? card.tint : Glass.opacity(card.ForegroundStyle.primary, 0.1)
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.InOutQuad } }
    }
    contentItem: Column {
        spacing: 10
        Rectangle {
            width: parent.width
            height: 48
            // The Light and Dark tiles are drawn in their own scheme, so the
            // symbol on them reads in either window (the window's secondary
            // on the dark tile measured 1.2:1).
            Environment.colorScheme: card.mode === AppearanceMode.Light ? "light"
                                   : card.mode === AppearanceMode.Dark ? "dark" : card.Environment.colorScheme
            radius: 7
            antialiasing: true
            color: card.mode === AppearanceMode.Light ? Qt.rgba(0.92, 0.92, 0.92, 0.8)
                   : card.mode === AppearanceMode.Dark ? Qt.rgba(0.15, 0.15, 0.15, 0.8)
                   : Glass.opacity(card.ForegroundStyle.primary, 0.06)
            Row {
                objectName: "halves"
                visible: card.mode === AppearanceMode.System
                anchors.fill: parent
                anchors.margins: 3
                Rectangle { width: parent.width / 2; height: parent.height; radius: 6; color: Qt.rgba(0.95, 0.95, 0.95, 1) }
                Rectangle { width: parent.width / 2; height: parent.height; radius: 6; color: Qt.rgba(0.12, 0.12, 0.12, 1) }
            }
            SymbolImage {
                objectName: "modeSymbol"
                anchors.centerIn: parent
                name: card.entry.symbol ?? ""
                size: TextStyles.body
                // The tile's own levels, not the window's.
                color: card.isSelected ? card.tint : parent.ForegroundStyle.secondary
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.entry.title ?? ""
            textFormat: Text.PlainText
            font.pixelSize: TextStyles.caption
            font.weight: Font.Medium
            color: card.ForegroundStyle.primary
        }
    }
}
