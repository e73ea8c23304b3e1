// A card or sheet fill (themedCard): regular material in a rounded shape,
// with the shared theme's centre-panel tint over it when that tint parses.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: card

    // Corner radius; default 12.
    property real cornerRadius: 12
    property bool dark: Environment.colorScheme === "dark"
    readonly property panelStyle centerStyle: AppTheme.center

    ThemeMaterial {
        anchors.fill: parent
        radius: card.cornerRadius
        kind: "regular"
        dark: card.dark
    }
    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        visible: card.centerStyle.tintParses
        radius: card.cornerRadius
        antialiasing: true
        color: Qt.rgba(card.centerStyle.tintColor.r, card.centerStyle.tintColor.g,
                       card.centerStyle.tintColor.b, AppTheme.tintAlpha(card.centerStyle.opacity))
    }
}
