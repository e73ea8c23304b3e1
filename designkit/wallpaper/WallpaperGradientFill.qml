// A built-in wallpaper gradient filling the item.
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.wallpaper

LinearGradientFill {
    id: fill

    // Default Aurora.
    property int gradient: WallpaperGradient.Aurora
    // Default: the environment's scheme (only System follows it).
    property bool dark: fill.Environment.colorScheme === "dark"

    colors: Wallpapers.gradientColors(gradient, dark)
    start: Wallpapers.gradientStart(gradient)
    end: Wallpapers.gradientEnd(gradient)
}
