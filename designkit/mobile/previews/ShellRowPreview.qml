// Catalogue preview: two shell rows with status chips on a shell card, as
// the phone shell draws them.
import QtQuick
import Orvia.platform
import Orvia.mobile

ShellCard {
    id: card
    readonly property bool dark: card.Environment.colorScheme === "dark"
    width: 340
    padding: 12
    // As under a phone shell's root: the card is a near-opaque page of the
    // scheme, not a well that lets the blue stage through (its small print
    // read at 2.9:1 there).
    Environment.readingSurfaceStyle: "pane"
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
