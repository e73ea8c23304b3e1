// Catalogue preview: three badges in their status colours.
import QtQuick
import Orvia.glass

Row {
    spacing: 8
    PillBadge { text: "Running"; color: "#34C759" }
    PillBadge { text: "Queued"; color: "#FF9500" }
    PillBadge { text: "Failed"; color: "#FF3B30" }
}
