// A colour of the studio bound to an optional hex text: a colour well with
// its label (a colour dialog without alpha), a flexible gap and a reset
// button that clears the hex. Unset or unreadable texts show `fallback`.
//   StudioColorRow { label: "Success"; hex: AppTheme.successHex; fallback: "#34C759"
//                    resetTitle: "Reset"; onPicked: h => AppTheme.successHex = h }
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import QtQuick.Dialogs
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.studio

RowLayout {
    id: row

    // The well's label; also ends the row's object name. Default "".
    property string label: ""
    // The stored "#RRGGBB" text, or undefined for none.
    property var hex
    // Shown while the hex is unset or unreadable; default grey.
    property color fallback: "grey"
    // Title of the reset button; default "Reset".
    property string resetTitle: qsTr("Reset")
    readonly property color shown: StudioValues.colorOf(row.hex, row.fallback)
    readonly property bool isSet: row.hex !== undefined && row.hex !== null

    // A colour was chosen (its hex) or the reset pressed (undefined).
    signal picked(var hex)

    objectName: "theme.studio.color." + row.label

    B.AbstractButton {
        id: well
        objectName: "studioColorWell"
        implicitWidth: contentItem.implicitWidth
        implicitHeight: 22
        Accessible.name: row.label
        onClicked: dialog.open()
        contentItem: RowLayout {
            spacing: 8
            Rectangle {
                objectName: "studioColorSwatch"
                implicitWidth: 30
                implicitHeight: 18
                radius: 5
                color: row.shown
                border.width: 1
                border.color: Glass.opacity(row.ForegroundStyle.primary, 0.2)
            }
            Text {
                text: row.label
                color: row.ForegroundStyle.primary
                font.pixelSize: TextStyles.caption
            }
        }
    }
    Item { Layout.fillWidth: true }
    B.Button {
        objectName: "studioColorReset"
        text: row.resetTitle
        flat: true
        padding: 3
        background: Item {}
        enabled: row.isSet
        font.pixelSize: TextStyles.caption
        onClicked: row.picked(undefined)
    }
    ColorDialog {
        id: dialog
        title: row.label
        selectedColor: row.shown
        onAccepted: row.picked(StudioValues.hexOf(dialog.selectedColor))
    }
}
