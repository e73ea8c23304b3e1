// The app-wide default button (orviaButtonThemed): kind, size and corner
// radius from the user's choice in the theme; a kind that names none gives
// "filled", a size other than small or large gives "medium", a radius of 0
// or less derives from the size.
import QtQuick
import Orvia

OrviaButton {
    readonly property var kinds: ["filled", "tinted", "bordered", "glass", "glassProminent", "plain"]

    kind: kinds.indexOf(AppTheme.buttonKind) >= 0 ? AppTheme.buttonKind : "filled"
    size: AppTheme.buttonSize === "small" || AppTheme.buttonSize === "large" ? AppTheme.buttonSize : "medium"
    cornerRadius: AppTheme.buttonRadius > 0 ? AppTheme.buttonRadius : NaN
}
