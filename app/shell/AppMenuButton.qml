// The header's "more commands" button: Settings, About and the two web
// pages.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Kelvaro.Widgets
import Kelvaro.Shell

AbstractButton {
    id: button

    readonly property bool dark: Environment.colorScheme === "dark"
    readonly property color primary: dark ? "white" : "black"

    implicitWidth: 34
    implicitHeight: 26
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.text: "Show more commands"
    ToolTip.delay: 600
    Accessible.name: "Show more commands"

    onClicked: menu.open()

    background: Rectangle {
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(button.primary.r, button.primary.g, button.primary.b, 0.25)
        FocusRing {
            anchors.fill: parent
            radius: height / 2
            visible: button.visualFocus
        }
    }
    contentItem: SymbolImage {
        name: "ellipsis"
        size: 12
        rotation: 90
        font.weight: Font.DemiBold
        color: button.dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
    }

    Menu {
        id: menu
        y: button.height + 4
        // The menu opens in the window's overlay, outside this item's tree.
        Environment.colorScheme: button.Environment.colorScheme

        ShortcutMenuItem {
            text: "Settings…"
            shortcutText: "Ctrl+,"
            onTriggered: Shell.showSettings()
        }
        MenuItem {
            text: "About kelvaro"
            onTriggered: Shell.showAbout()
        }
        MenuSeparator {}
        MenuItem {
            text: "Support"
            onTriggered: Shell.openUrl(About.supportUrl)
        }
        MenuItem {
            text: "Privacy Policy"
            onTriggered: Shell.openUrl(About.privacyUrl)
        }
    }
}
