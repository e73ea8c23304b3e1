// The Never Scan rules of the settings form: the list with remove buttons,
// a name field and the two choosers.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Preferences
import Kelvaro.Widgets

SettingsSection {
    id: section

    // A name is typed but not added yet: a choice not stored.
    readonly property bool hasTypedName: nameField.text !== ""

    function addName() {
        if (excludes.add(nameField.text))
            nameField.text = "";
    }

    header: "Never Scan"
    footer: "Folders, files and names that every scan skips, in addition to the built-in exclusions (build folders, credentials, app libraries such as Photos and Steam games, other disks). A folder is skipped with everything inside it, and a name matches any file or folder with exactly that name."

    CustomExcludes {
        id: excludes
    }

    // The rows sit in a Column, not in the layout itself: Qt 6.4's layouts can
    // lay out a row the Repeater has just deleted.
    Column {
        id: ruleColumn
        Layout.fillWidth: true
        visible: ruleRows.count > 0
        spacing: 8
        Repeater {
            id: ruleRows
            model: excludes.rules
            delegate: ListEntryRow {
                required property string modelData
                width: ruleColumn.width
                symbol: modelData.startsWith("/") ? "folder" : "textformat"
                text: PathDisplay.shown(modelData)
                removeTip: "Remove"
                onRemoveClicked: excludes.remove(modelData)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true

        TextField {
            id: nameField
            objectName: "neverScanName"
            Layout.fillWidth: true
            placeholderText: "File or folder name, such as Taxes or secrets.txt"
            Accessible.name: "Name"
            onAccepted: section.addName()
        }
        Button {
            objectName: "addName"
            text: "Add Name"
            enabled: excludes.hasNameText(nameField.text)
            onClicked: section.addName()
        }
    }
    RowLayout {
        Button {
            text: "Add Folder…"
            onClicked: excludes.addChosen(Files.chooseFolders("Never Scan", true, "", "Never Scan"))
        }
        Button {
            text: "Add File…"
            onClicked: excludes.addChosen(Files.chooseFiles("Never Scan", [], "Never Scan"))
        }
    }
}
