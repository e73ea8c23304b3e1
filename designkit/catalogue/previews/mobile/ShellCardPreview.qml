import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.mobile

ShellCard {
    id: card
    width: 340
    padding: 16
    ShellCardHeader {
        width: parent.width
        icon: "checklist"
        title: "Work"
        count: "12 open"
        action: () => {}
    }
    Text {
        text: "Restyle the phone app"
        font.pixelSize: TextStyles.subheadline
        color: card.ForegroundStyle.primary
    }
}
