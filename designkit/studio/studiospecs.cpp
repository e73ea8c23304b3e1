/*
 * Builds the catalogue entries for ThemeStudio and ThemeSettingsView, each with a description and
 * usage examples, once as a function-local static.
 */
#include "studiospecs.h"

namespace orvia {

// The list is built on the first call, with initialisation made thread-safe by the language, and
// every caller gets a reference to the same list for the rest of the program.
const QList<ComponentSpec>& themeStudioSpecs() {
    // Neither entry has a live preview: both are whole pages.
    static const QList<ComponentSpec> specs{
        ComponentSpec::fromUtf8(
            "ThemeStudio", ComponentCategory::Theme,
            "Point-and-edit theme editor: a working miniature app window (wallpaper, panels, header, cards, "
            "buttons, chat, composer) \u2014 click a part to edit it. Features declares which optional parts the "
            "host renders, so it never offers a setting the app ignores. PatternRoom: Theme \u203A Studio.",
            "ThemeStudio {}                                               // every feature (15)\n"
            "ThemeStudio { features: ThemeStudioModel.WallpaperFeature }  // quillmoor: no assistant panel, no header "
            "bar"),
        ComponentSpec::fromUtf8(
            "ThemeSettingsView", ComponentCategory::Theme,
            "The drop-in theme editor bound to AppTheme: appearance, text size, surface style, accent, roles, "
            "scale, buttons. A full-page host (embedded: false, compactPickers: false) gets ThemeStudio; "
            "embedded: true renders just the section stack for a host that scrolls; compactPickers: true is "
            "REQUIRED in a narrow width-clamped column (segmented pickers do not fit there; they become menus). "
            "PatternRoom: Theme \u203A Settings.",
            "ThemeSettingsView {}                                      // full page \u2192 ThemeStudio\n"
            "ThemeSettingsView { embedded: true; showPreview: false }  // inside a host's Settings\n"
            "ThemeSettingsView { compactPickers: true }                // narrow clamped column"),
    };
    return specs;
}

}  // namespace orvia
