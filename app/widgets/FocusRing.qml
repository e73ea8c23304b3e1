// The mark of a control that has the keyboard from the Tab key: a ring
// along its inside edge, in the accent colour. A control puts it inside
// itself (or uses it as its background) and shows it with its visualFocus.
import QtQuick
import Orvia.platform
import Kelvaro.Preferences

Rectangle {
    id: ring

    readonly property bool dark: ring.Environment.colorScheme === "dark"
    // The ring's colour. Default the accent.
    property color tint: dark ? ThemeStore.darkColor : ThemeStore.lightColor

    radius: 4
    color: "transparent"
    border.width: 1.5
    border.color: ring.tint
}
