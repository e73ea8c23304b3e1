// The app-wide default button (orviaButtonThemed): kind, size and corner
// radius from the user's choice in the theme; a kind that names none gives
// "filled", a size other than small or large gives "medium", a radius of 0
// or less derives from the size.
import QtQuick
import Orvia.theme
import Orvia.glass

OrviaButton {
    kind: Glass.themedButtonKind(AppTheme.buttonKind)
    size: Glass.themedButtonSize(AppTheme.buttonSize)
    cornerRadius: Glass.themedButtonRadius(AppTheme.buttonRadius)
}
