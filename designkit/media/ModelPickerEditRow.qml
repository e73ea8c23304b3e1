// A model picker row in edit mode: the eye (hide or show), name and wire id,
// the route menu when the model has more than one route, and the pin.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Item {
    id: row

    property string name: ""
    property string wireId: ""
    property bool visibleNow: true
    property bool pinned: false
    property bool hasRouteMenu: false
    property string routeLabel: ""
    // [{ id, label, current }]
    property var routes: []

    signal visibilityToggled()
    signal pinToggled()
    signal routeChosen(string routeId)

    readonly property bool dark: row.Environment.colorScheme === "dark"

    implicitHeight: 44

    Item {
        id: eye
        objectName: "eye"
        x: 8
        width: 44
        height: 44
        Accessible.role: Accessible.Button
        Accessible.name: (row.visibleNow ? qsTr("Hide ") : qsTr("Show ")) + row.name
        Accessible.onPressAction: row.visibilityToggled()
        SymbolImage {
            anchors.centerIn: parent
            name: row.visibleNow ? "eye.fill" : "eye.slash"
            size: TextStyles.body
            color: row.visibleNow ? AppTheme.accent : row.ForegroundStyle.secondary
        }
        TapHandler {
            onTapped: row.visibilityToggled()
        }
    }
    Column {
        x: eye.x + eye.width + 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, (routeButton.visible ? routeButton.x : pin.x) - 8 - x)
        spacing: 2
        Text {
            width: parent.width
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: TextStyles.body
            font.weight: Font.Medium
            color: row.visibleNow ? row.ForegroundStyle.primary : row.ForegroundStyle.secondary
        }
        Text {
            width: parent.width
            text: row.wireId
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: "monospace"
            font.pixelSize: TextStyles.caption
            color: row.ForegroundStyle.secondary
        }
    }
    Item {
        id: routeButton
        objectName: "routeMenu"
        visible: row.hasRouteMenu
        x: pin.x - width - 8
        width: routeChip.width
        height: 44
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: qsTr("Route for ") + row.name
        Accessible.description: row.routeLabel
        Accessible.onPressAction: routeMenu.popup(routeButton, 0, routeButton.height)
        Rectangle {
            id: routeChip
            anchors.verticalCenter: parent.verticalCenter
            width: routeText.implicitWidth + 16
            height: Math.max(30, routeText.implicitHeight + 8)
            radius: height / 2
            color: Glass.opacity(row.ForegroundStyle.secondary, 0.14)
            Text {
                id: routeText
                anchors.centerIn: parent
                text: row.routeLabel
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.caption
                font.weight: Font.DemiBold
                color: row.ForegroundStyle.primary
            }
        }
        TapHandler {
            onTapped: routeMenu.popup(routeButton, 0, routeButton.height)
        }
        Menu {
            id: routeMenu
            objectName: "routeMenuPopup"
        }
        Instantiator {
            model: row.routes
            delegate: MenuItem {
                required property var modelData
                objectName: "route-" + modelData.id
                text: modelData.label
                checkable: true
                checked: modelData.current === true
                onTriggered: row.routeChosen(modelData.id)
            }
            onObjectAdded: (index, object) => routeMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => routeMenu.removeItem(object)
        }
    }
    Item {
        id: pin
        objectName: "pinButton"
        x: row.width - width - 8
        width: 44
        height: 44
        Accessible.role: Accessible.Button
        Accessible.name: (row.pinned ? qsTr("Unpin ") : qsTr("Pin ")) + row.name
        Accessible.onPressAction: row.pinToggled()
        SymbolImage {
            anchors.centerIn: parent
            name: row.pinned ? "pin.fill" : "pin"
            size: TextStyles.body
            color: row.pinned ? Containers.systemColor("orange", row.dark) : row.ForegroundStyle.secondary
        }
        TapHandler {
            onTapped: row.pinToggled()
        }
    }
}
