// A menu-style picker of the studio: its label (unless hidden) and a pop-up
// list of named options. With no option equal to the stored value nothing is
// selected, and the stored value stays until the user picks one.
//   StudioMenu { label: "Ratio"; options: StudioValues.namedRatios()
//                value: AppTheme.scaleRatio; onPicked: v => AppTheme.scaleRatio = v }
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as B
import Orvia.platform
import Orvia.theme
import Orvia.studio

RowLayout {
    id: menu

    // Shown at the left unless `labelHidden`; also the accessible name.
    property string label: ""
    property bool labelHidden: false
    // [{name, value}] in display order.
    property var options: []
    // The stored value.
    property var value
    // The combo box's object name; default "".
    property string menuName: ""
    readonly property int currentIndex: StudioValues.optionIndex(menu.options, menu.value)

    // An option was chosen, with its value.
    signal picked(var value)

    spacing: 8

    Text {
        visible: !menu.labelHidden
        text: menu.label
        color: menu.ForegroundStyle.primary
        font.pixelSize: TextStyles.callout
    }
    B.ComboBox {
        id: box
        objectName: menu.menuName
        Layout.fillWidth: true
        model: menu.options
        textRole: "name"
        currentIndex: menu.currentIndex
        displayText: box.currentIndex < 0 ? "" : menu.options[box.currentIndex].name
        font.pixelSize: TextStyles.callout
        Accessible.name: menu.label
        onActivated: index => menu.picked(menu.options[index].value)
    }
}
