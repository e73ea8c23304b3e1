// The bubble presets side by side: two to a row, each cell a 400 by 200
// floater with the preset's name, a user turn and an assistant turn. Shows
// the first four pairs (fewer when given fewer).
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.chat

Grid {
    id: grid

    // [{ name, style }]; default none.
    property var presets: []

    columns: 2
    columnSpacing: 14
    rowSpacing: 14

    Repeater {
        model: grid.presets.slice(0, 4)
        delegate: Floater {
            id: cell
            required property var modelData
            required property int index
            objectName: "preset-" + index
            width: 400
            height: 200
            cornerRadius: 14
            padding: 10
            clip: true

            Column {
                spacing: cell.modelData.style.messageSpacing
                Text {
                    text: cell.modelData.name
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: TextStyles.caption
                    color: cell.ForegroundStyle.secondary
                }
                ChatBubble {
                    width: 380
                    role: ChatRole.User
                    text: "Why is the window short on launch?"
                    style: cell.modelData.style
                }
                ChatBubble {
                    width: 380
                    role: ChatRole.Assistant
                    text: "All three panels report idealHeight 600, so the split settles there."
                    style: cell.modelData.style
                }
            }
        }
    }
}
