// Catalogue preview: a selected and a plain sidebar row, 240 wide.
import QtQuick
import Orvia.glass

Column {
    width: 240
    spacing: 2
    GlassNavRow { width: parent.width; icon.name: "house.fill"; iconColor: "#0A84FF"; title: "Home"; selected: true }
    GlassNavRow { width: parent.width; icon.name: "bubble.left.fill"; iconColor: "#AF52DE"; title: "Chats" }
}
