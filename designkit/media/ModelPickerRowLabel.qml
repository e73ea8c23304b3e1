// The label of a model picker row: the name with a pin when pinned, the
// route and detail line under it, and a checkmark at the trailing edge on
// the selection.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.containers

Item {
    id: label

    property string name: ""
    property string secondLine: ""
    property bool pinned: false
    property bool selected: false

    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - (check.visible ? check.width + 10 : 0)
        spacing: 2
        Row {
            spacing: 6
            Text {
                objectName: "name"
                text: label.name
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.body
                font.weight: Font.Medium
                color: label.ForegroundStyle.primary
            }
            SymbolImage {
                objectName: "pin"
                visible: label.pinned
                anchors.verticalCenter: parent.verticalCenter
                name: "pin.fill"
                size: TextStyles.caption2
                color: Containers.systemColor("orange", label.Environment.colorScheme === "dark")
                Accessible.ignored: false
                Accessible.name: qsTr("Pinned")
            }
        }
        Text {
            objectName: "secondLine"
            visible: label.secondLine !== ""
            width: parent.width
            text: label.secondLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: TextStyles.caption
            color: label.ForegroundStyle.secondary
        }
    }
    SymbolImage {
        id: check
        objectName: "checkmark"
        visible: label.selected
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "checkmark"
        size: TextStyles.body
        font.weight: Font.DemiBold
        color: AppTheme.accent
    }
}
