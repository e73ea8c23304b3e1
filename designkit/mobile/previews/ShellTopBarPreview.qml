import QtQuick
import Orvia.mobile

ShellTopBar {
    width: 340
    ShellLinkPill {
        node: "atlas"
        transport: "LAN"
        live: true
        showsChevron: true
    }
    trailing: GlassCircleButton {
        systemImage: "plus"
    }
}
