// The window surface as three segments; none is chosen while the stored
// value names no surface.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia

Row {
    id: picker

    property var labels: []
    property int index: -1
    signal chosen(int index)

    readonly property bool dark: Environment.colorScheme === "dark"

    spacing: 0

    Repeater {
        model: picker.labels
        delegate: AbstractButton {
            id: segment
            required property int index
            required property string modelData
            text: modelData
            checked: picker.index === index
            leftPadding: 12
            rightPadding: 12
            topPadding: 4
            bottomPadding: 4
            Accessible.role: Accessible.RadioButton
            Accessible.checked: checked
            onClicked: picker.chosen(index)

            background: Rectangle {
                radius: 6
                color: segment.checked ? segment.palette.highlight
                                       : picker.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.06)
            }
            contentItem: Text {
                text: segment.text
                font.pixelSize: 12
                color: segment.checked ? segment.palette.highlightedText
                                       : picker.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0, 0, 0, 0.85)
            }
        }
    }
}
