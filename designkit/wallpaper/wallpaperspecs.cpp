// Names and summaries as the catalogue shows them; code samples in our QML.
#include "wallpaperspecs.h"

namespace orvia {

namespace {
using C = ComponentCategory;
ComponentSpec spec(const char* name, C category, const char* summary, const char* code, double height,
                   const char* preview) {
    return ComponentSpec::fromUtf8(name, category, summary, code, height, true, preview);
}
}  // namespace

const QList<ComponentSpec>& themeWallpaperSpecs() {
    static const QList<ComponentSpec> specs{
        spec("ThemeWallpaperView", C::Theme,
             "The configured wallpaper at the window root, behind every panel \u2014 glass needs something to "
             "refract. WallpaperKind: none \u00B7 gradient \u00B7 custom image/GIF \u00B7 slideshow; "
             "WallpaperFill: fill \u00B7 fitBlur \u00B7 stretch; dim slider on top.",
             "Item {\n"
             "    ThemeWallpaperView { anchors.fill: parent }\n"
             "    Item { anchors.fill: parent }   // the window's content\n"
             "}",
             170, nullptr),
        spec("WallpaperGradient", C::Theme,
             "Built-in wallpaper gradients. .system follows the appearance (soft greys in light, graphite in "
             "dark) \u2014 the fixed ones are one colour in both, so a dark one frames light-mode glass in "
             "black. Flip the preview to Light to see .system change.",
             "WallpaperGradientFill { gradient: WallpaperGradient.System }", 120,
             "qrc:/qt/qml/Orvia/wallpaper/previews/WallpaperGradientStrip.qml"),
        spec("WallpaperSlideshow", C::Theme,
             "A folder of images cycled on a timer with a long crossfade \u2014 the screensaver behind the glass "
             "(WallpaperKind.slideshow). Rotation runs only while the view is shown. "
             "WallpaperLibrary.seedOnce copies bundled slides into the default folder on first launch.",
             "WallpaperSlideshow { folder: WallpaperLibrary.defaultFolder\n"
             "                     fill: WallpaperFill.Fill; interval: 900; shuffle: true; fade: 2.5 }\n"
             "// at start-up, from C++: wallpaper::seedOnce(slidesFolder, {}, \"orvia-pellow-\", "
             "\"orvia-pellow-phone-\",\n"
             "//     wallpaper::defaultFolder(), \"theme.wallpaper.seeded.v1\")\n"
             "// WallpaperLibrary.resolve(storedPath) survives the data folder moving",
             170, nullptr),
    };
    return specs;
}

const QList<ComponentSpec>& mobileWallpaperCardSpecs() {
    static const QList<ComponentSpec> specs{
        spec("MobileWallpaperCard", C::Mobile,
             "The phone theme editor's Wallpaper card: the library's slides as portrait thumbnails (tap to fix "
             "one), None, a Photos tile that copies the pick into the library, Slideshow on/off + interval + "
             "shuffle, and Dim. Bound to AppTheme.shared; MobileThemeSettingsStack(wallpaper: true) includes it.",
             "MobileThemeSettingsStack { wallpaper: true }   // or MobileWallpaperCard {} alone", 320,
             "qrc:/qt/qml/Orvia/wallpaper/previews/MobileWallpaperCardPreview.qml"),
    };
    return specs;
}

}  // namespace orvia
