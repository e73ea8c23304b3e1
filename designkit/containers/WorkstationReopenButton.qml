// The round button that brings a collapsed workstation column back: it
// writes `collapsed` = false and nothing else.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: button

    // Mirrors the host's flag; the button only writes false.
    property bool collapsed: true

    width: 44
    height: 44
    objectName: "workstation.column.reopen"
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Show sidebar")
    Accessible.onPressAction: button.collapsed = false

    Material {
        anchors.fill: parent
        kind: "thin"
        shape: "circle"
        edge: false
    }
    SymbolImage {
        anchors.centerIn: parent
        name: "sidebar.leading"
        size: TextStyles.body
        font.weight: Font.Medium
        color: button.ForegroundStyle.primary
    }
    TapHandler {
        onTapped: button.collapsed = false
    }
}
