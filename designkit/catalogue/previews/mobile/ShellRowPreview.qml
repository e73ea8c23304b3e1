import QtQuick
import Orvia.platform
import Orvia.mobile

ShellCard {
    id: card
    width: 340
    padding: 12
    readonly property bool dark: card.Environment.colorScheme === "dark"
    ShellRow {
        width: parent.width
        icon: "hammer.fill"
        color: MobileGlass.systemColor("purple", card.dark)
        title: "Implementer"
        detail: "Build the glass kit · step 10"
        StatusChip { text: "Busy"; color: MobileGlass.systemColor("green", card.dark) }
    }
    ShellHairline {
        width: parent.width
    }
    ShellRow {
        width: parent.width
        icon: "magnifyingglass"
        color: MobileGlass.systemColor("teal", card.dark)
        title: "Reviewer"
        detail: "wallet signer"
        StatusChip { text: "Idle"; color: MobileGlass.systemColor("blue", card.dark) }
    }
}
