// The outline of the list's current row while the list has the keyboard:
// where the arrow keys, Space and Return act.
import QtQuick

Rectangle {
    // The row's accent colour.
    property color accent: "#007aff"

    color: "transparent"
    radius: 3
    border.width: 1.5
    border.color: accent
}
