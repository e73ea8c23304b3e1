// A labelled pop-up picker of the settings form. It shows the row of the
// stored value, none when no row holds it, and reports only the user's
// choice.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform

RowLayout {
    id: picker

    property string label: ""
    property alias model: box.model
    // The row of the stored value; -1 shows nothing chosen.
    property int index: -1
    signal chosen(int index)

    spacing: 8

    Text {
        Layout.fillWidth: true
        text: picker.label
        font.pixelSize: 13
        color: Environment.colorScheme === "dark" ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
    }
    ComboBox {
        id: box
        objectName: picker.label
        Layout.preferredWidth: 200
        currentIndex: picker.index
        displayText: currentIndex < 0 ? "" : currentText
        Accessible.name: picker.label
        onActivated: (row) => picker.chosen(row)
    }
}
