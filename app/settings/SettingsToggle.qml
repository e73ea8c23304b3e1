// A switch row of the settings form, with an optional second line. It
// shows the stored value and reports only the user's flips.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvia.platform
import Kelvaro.Widgets

RowLayout {
    id: row

    property string label: ""
    property string detail: ""
    property bool detailMonospaced: false
    property bool checked: false
    signal toggled(bool on)

    readonly property bool dark: Environment.colorScheme === "dark"

    spacing: 8

    // The form's ordinary face, for the second line.
    Text {
        id: plain
        visible: false
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Text {
            Layout.fillWidth: true
            text: row.label
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: row.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
        }
        Text {
            visible: row.detail !== ""
            Layout.fillWidth: true
            text: row.detail
            wrapMode: Text.Wrap
            font.pixelSize: 11
            font.family: row.detailMonospaced ? "monospace" : plain.font.family
            color: row.dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
        }
    }
    ToggleSwitch {
        id: toggle
        objectName: row.label
        Layout.alignment: Qt.AlignVCenter
        checked: row.checked
        Accessible.name: row.label
        onToggled: row.toggled(checked)
    }
}
