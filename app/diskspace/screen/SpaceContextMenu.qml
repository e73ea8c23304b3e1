// The secondary-click menu of a disk-space item in the lists: open it on the
// map, reveal or open it, find duplicates in a folder, the cleanup entry and
// the move to the Trash. Entries that do not apply are left out.
import QtQuick
import QtQuick.Controls
import Kelvaro.Widgets
import Kelvaro.Diskspace

Menu {
    id: menu

    required property DiskSpaceViewModel viewModel
    required property spaceNode item

    readonly property spaceMenuFace face: menu.viewModel.menuFace(menu.item, menu.viewModel.cleanupTray.revision)

    MenuItem {
        objectName: "menuOpenFolder"
        visible: menu.face.openFolder
        height: visible ? implicitHeight : 0
        text: qsTr("Open Folder on the Map")
        onTriggered: menu.viewModel.openListItem(menu.item)
    }
    MenuItem {
        objectName: "menuShowInFolder"
        visible: menu.face.showInFolder
        height: visible ? implicitHeight : 0
        text: qsTr("Show in Folder on the Map")
        onTriggered: menu.viewModel.showInFolder(menu.item)
    }
    MenuItem {
        objectName: "menuReveal"
        text: qsTr("Reveal in File Manager")
        onTriggered: if (menu.item.path !== "") PathActions.reveal([menu.item.path])
    }
    MenuItem {
        objectName: "menuOpen"
        text: qsTr("Open")
        onTriggered: menu.viewModel.openItem(menu.item)
    }
    MenuItem {
        objectName: "menuDuplicates"
        visible: menu.face.findDuplicates
        height: visible ? implicitHeight : 0
        text: qsTr("Find Duplicates in This Folder")
        onTriggered: menu.viewModel.findDuplicates(menu.item)
    }
    MenuSeparator {}
    MenuItem {
        objectName: "menuCovered"
        visible: menu.face.coveredBy !== ""
        height: visible ? implicitHeight : 0
        enabled: false
        text: menu.face.coveredBy
    }
    MenuItem {
        objectName: "menuTray"
        visible: menu.face.trayTitle !== ""
        height: visible ? implicitHeight : 0
        text: menu.face.trayTitle
        onTriggered: menu.viewModel.toggleTray(menu.item)
    }
    MenuItem {
        objectName: "menuTrash"
        enabled: menu.face.trashEnabled
        text: qsTr("Move to Trash…")
        onTriggered: menu.viewModel.confirmTrashNode(menu.item)
    }
}
