// The glass verb with the variant and tint the user picked in the theme: a
// caller's tint wins, else the theme's glass tint, else none.
import QtQuick
import Orvia.theme

LiquidGlass {
    // Default: none, so the theme's tint applies.
    property color callerTint: "transparent"

    variant: AppTheme.glassVariant
    tint: callerTint.a > 0 ? callerTint : AppTheme.glassTintColor.valid ? AppTheme.glassTintColor : "transparent"
}
