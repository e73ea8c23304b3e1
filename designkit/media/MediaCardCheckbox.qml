// The media card's selection checkbox: a 22-point circle, accent with a
// checkmark when selected, dark with a ring otherwise.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: box

    property bool selected: false
    property color accent: AppTheme.accent

    signal clicked()

    width: 22
    height: 22
    Accessible.role: Accessible.CheckBox
    Accessible.checked: box.selected
    Accessible.name: box.selected ? qsTr("Deselect") : qsTr("Select")
    Accessible.onPressAction: box.clicked()
    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: box.selected ? box.accent : Qt.rgba(0, 0, 0, 0.5)
        SymbolImage {
            anchors.centerIn: parent
            name: box.selected ? "checkmark" : "circle"
            size: 11
            font.weight: Font.Bold
            color: "white"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: box.clicked()
    }
}
