// The fill behind a main window's content for its surface: a strong tint
// over whatever shows through the window (glass), the window colour
// (solid), or the instrument panel's deep blue.
import QtQuick
import Orvia

Rectangle {
    // 0 glass, 1 solid, 2 instrument. Default glass.
    property int surface: 0
    readonly property bool dark: Environment.colorScheme === "dark"

    color: surface === 2 ? "#0a0f24"
         : surface === 1 ? (dark ? "#1e1e1e" : "#ececec")
         : dark ? Qt.rgba(0.12, 0.125, 0.14, 0.86) : Qt.rgba(0.93, 0.935, 0.95, 0.82)
}
