// Catalogue preview: a shell card with its header and one line, as the
// phone shell draws it.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.mobile

ShellCard {
    id: card
    width: 340
    padding: 16
    // As under a phone shell's root: the card is a near-opaque page of the
    // scheme, not a well that lets the blue stage through (its small print
    // read at 2.9:1 there).
    Environment.readingSurfaceStyle: "pane"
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
