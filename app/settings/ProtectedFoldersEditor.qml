// The protected folders of the settings form: the list with remove buttons
// and the chooser that adds folders.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

SettingsSection {
    id: section

    header: "Protected Folders"
    footer: "Included in scans but never deleted, whether by Select All, by ticking a file or as part of a folder. The system, applications, app data, .git and app packages are always protected; add your own, such as a masters drive or an archive. Changes apply the next time results open."

    // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
    // lay out a row the Repeater has just deleted.
    Column {
        id: folderColumn
        Layout.fillWidth: true
        visible: folderRows.count > 0
        spacing: 8
        Repeater {
            id: folderRows
            model: ProtectedFolders.folders
            delegate: ListEntryRow {
                required property string modelData
                width: folderColumn.width
                symbol: "lock.shield"
                text: PathDisplay.shown(modelData)
                removeTip: "Stop protecting"
                onRemoveClicked: ProtectedFolders.remove(modelData)
            }
        }
    }
    Button {
        text: "Add Folder…"
        onClicked: ProtectedFolders.addChosen(Files.chooseFolders("Protect Folders", true, "", "Protect"))
    }
}
