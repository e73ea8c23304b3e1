// One of the platform materials (ultra thin, thin, regular) in a rounded
// shape: the scheme's translucent fill that stands for the blurred backdrop.
import QtQuick
import Orvia

Rectangle {
    id: material

    // "ultraThin", "thin" or "regular"; default "regular".
    property string kind: "regular"
    // Dark appearance; default: the environment's colour scheme.
    property bool dark: Environment.colorScheme === "dark"

    readonly property real strength: kind === "ultraThin" ? 0.45 : kind === "thin" ? 0.6 : 0.74

    color: dark ? Qt.rgba(0.12, 0.12, 0.13, strength) : Qt.rgba(0.98, 0.98, 0.98, strength)
    antialiasing: true
}
