// The customizable stack's catalogue demo: hero, stats and feed cards in a
// vertical stack, hero locked, with a Customize switch; nothing is stored.
pragma ComponentBehavior: Bound
import QtQuick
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

    // The preview's scheme, not the window's.
    SchemeSwitch {
        id: toggle
        text: qsTr("Customize")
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
