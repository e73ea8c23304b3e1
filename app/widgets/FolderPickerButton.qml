// "Add Folder…": opens the folder chooser and hands the choice to the screen
// with chosen(); the screen's model keeps the list. A cancel hands nothing.
import QtQuick
import Orvia.platform

PillButton {
    id: button

    // Several folders at once. Default false.
    property bool allowsMultiple: false

    // The folders picked in the chooser, in its order; never empty.
    signal chosen(var folders)

    text: "Add Folder…"
    symbol: "folder.badge.plus"
    onClicked: {
        const picked = Files.chooseFolders("Add Folder", button.allowsMultiple, "", "Choose")
        if (picked.length > 0)
            button.chosen(picked)
    }
}
