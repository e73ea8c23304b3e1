// A colour well: a swatch of the current colour that opens the colour
// dialog without alpha; an accepted colour comes out through `picked`, and
// the owner stores it (the well keeps nothing).
import QtQuick
import QtQuick.Dialogs
import QtQuick.Templates as T
import Orvia.theme
import Orvia.glass

T.AbstractButton {
    id: well

    property color color: "gray"

    signal picked(color color)

    implicitWidth: 36
    implicitHeight: 22
    Accessible.role: Accessible.Button
    onClicked: dialog.open()

    background: Rectangle {
        radius: 5
        antialiasing: true
        color: Glass.opacity(well.ForegroundStyle.primary, 0.06)
        border.width: 0.5
        border.color: Glass.opacity(well.ForegroundStyle.primary, 0.25)
        Rectangle {
            objectName: "swatch"
            anchors.fill: parent
            anchors.margins: 3
            radius: 3
            color: well.color
        }
    }

    ColorDialog {
        id: dialog
        selectedColor: well.color
        onAccepted: well.picked(selectedColor)
    }
}
