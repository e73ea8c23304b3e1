// One side of a compare as an indented, expandable list: only the visible
// rows of its tree model are built, one delegate each.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Compare

ListView {
    id: view

    // The side's rows.
    required property FileTreeModel tree
    // The page's selection key, shared by both sides.
    property string selectedFile: ""
    // "A" or "B".
    property string side: tree.side
    // The accent colour. Default: the accent store's, for the scheme.
    property color accent: view.Environment.colorScheme === "dark" ? ThemeStore.darkColor : ThemeStore.lightColor

    // A row asks to become the selection.
    signal selectionRequested(string key)

    // The selection key of a top-level row: "A-notes.txt".
    function selectionKey(name: string): string {
        return view.side + "-" + name
    }

    model: tree
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    topMargin: 4
    bottomMargin: 4
    ScrollBar.vertical: ScrollBar {}

    delegate: FileTreeRow {
        width: ListView.view.width
        isSelected: depth === 0 && selectionKey === view.selectedFile
        accent: view.accent
        onSelect: view.selectionRequested(selectionKey)
        onToggle: view.tree.toggle(index)
    }
}
