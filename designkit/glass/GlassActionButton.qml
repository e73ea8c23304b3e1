// The glass action style (glassActionStyle): without platform glass, the
// bordered pair: prominent filled with the accent, else a bordered button.
import QtQuick
import Orvia.theme

OrviaButton {
    // Default true.
    property bool prominent: true

    kind: prominent ? "filled" : "bordered"
    tint: AppTheme.accent
    size: "medium"
}
