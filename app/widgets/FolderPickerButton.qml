// "Add Folder…": opens the folder chooser and replaces the screen's folders
// with the choice, or adds to them when several are allowed (duplicates
// kept, order kept). A cancel changes nothing.
import QtQuick
import Orvia
import Kelvaro

PillButton {
    id: button

    // The folders chosen so far, owned by the screen.
    property var selectedFolders: []
    // Several folders at once, each choice adding to the list. Default false.
    property bool allowsMultiple: false

    text: "Add Folder…"
    symbol: "folder.badge.plus"
    onClicked: {
        const chosen = Files.chooseFolders("Add Folder", button.allowsMultiple, "", "Choose")
        if (chosen.length === 0)
            return
        button.selectedFolders = button.allowsMultiple ? button.selectedFolders.concat(chosen) : chosen
    }
}
