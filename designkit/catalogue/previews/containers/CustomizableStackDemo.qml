// The customizable stack's catalogue demo: hero, stats and feed cards in a
// vertical stack, hero locked, with a Customize switch; nothing is stored.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Column {
    id: demo

    property alias customizing: toggle.checked
    readonly property CustomizableStack stackItem: stack

    width: 360
    spacing: 10

    Switch {
        id: toggle
        readonly property bool dark: toggle.Environment.colorScheme === "dark"
        text: qsTr("Customize")
        // The preview's scheme, not the window's: the plain switch takes
        // its colours from the palette, which follows the window.
        palette.text: toggle.ForegroundStyle.primary
        palette.windowText: toggle.ForegroundStyle.primary
        palette.buttonText: toggle.ForegroundStyle.primary
        palette.window: toggle.dark ? "#1e1e1e" : "#ececec"
        palette.base: toggle.dark ? "#2a2a2c" : "#ffffff"
        palette.button: toggle.dark ? "#3a3a3c" : "#fbfbfd"
        palette.mid: toggle.dark ? "#48484a" : "#c7c7cc"
        palette.light: toggle.dark ? "#505053" : "#ffffff"
        palette.dark: toggle.dark ? "#101012" : "#a1a1a6"
        palette.midlight: toggle.dark ? "#3a3a3c" : "#e5e5ea"
        palette.highlight: AppTheme.accent
    }
    CustomizableStack {
        id: stack
        width: demo.width
        order: ["hero", "stats", "feed"]
        hidden: []
        customizing: toggle.checked
        locked: id => id === "hero"
        blocks: [
            DashboardBlock { persistID: "hero"; title: "Hero"; icon: "star.fill" },
            DashboardBlock { persistID: "stats"; title: "Stats"; icon: "chart.bar.fill" },
            DashboardBlock { persistID: "feed"; title: "Feed"; icon: "list.bullet" }
        ]
        content: Component {
            Floater {
                id: card
                required property DashboardBlock block
                cornerRadius: 10
                padding: 10
                Row {
                    id: label
                    spacing: 6
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.block.icon
                        color: label.ForegroundStyle.primary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.block.title
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.body
                        color: label.ForegroundStyle.primary
                    }
                }
            }
        }
    }
}
