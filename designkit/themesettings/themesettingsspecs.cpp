// Names and summaries as the catalogue shows them; code samples in our QML.
#include "themesettingsspecs.h"

namespace orvia {

const QList<ComponentSpec>& mobileThemeSettingsSpecs() {
    using C = ComponentCategory;
    static const QList<ComponentSpec> specs{
        ComponentSpec::fromUtf8(
            "MobileThemeSettings", C::Mobile,
            "The phone-first, all-glass theme editor \u2014 a quick-settings stack of glass cards (Appearance "
            "\u00B7 Accent \u00B7 Glass \u00B7 Glow \u00B7 live sample) bound to AppTheme.shared, whose custom "
            "glass sliders show the tint/glow they tune THROUGH the glass.",
            "MobileThemeSettings { }", 560, true,
            "qrc:/qt/qml/Orvia/themesettings/previews/MobileThemeSettingsPreview.qml"),
        ComponentSpec::fromUtf8(
            "MobileThemeSettingsStack", C::Mobile,
            "The same editor's card stack WITHOUT its ScrollView \u2014 for a host that already scrolls (an "
            "app's settings pane, an inspector column). PatternRoom: Theme \u203A Mobile.",
            "ScrollView {\n"
            "    Column {\n"
            "        MobileThemeSettingsStack { wallpaper: true }\n"
            "        Column {}   // the host's other settings\n"
            "    }\n"
            "}"),
        ComponentSpec::fromUtf8(
            "GlassRevealSlider (.tint)", C::Mobile,
            "A custom glass slider whose clear-glass track shows the chosen tint THROUGH the glass, stronger "
            "toward the thumb \u2014 the control is the effect.",
            "GlassRevealSlider {\n"
            "    mode: \"tint\"; color: \"teal\"\n"
            "    value: settings.strength\n"
            "    onMoved: v => settings.strength = v\n"
            "}",
            120, true, "qrc:/qt/qml/Orvia/themesettings/previews/RevealSliderTintPreview.qml"),
        ComponentSpec::fromUtf8(
            "GlassRevealSlider (.glow)", C::Mobile,
            "The same glass slider in glow mode: the track blooms a coloured glow behind it whose intensity IS "
            "the value.",
            "GlassRevealSlider {\n"
            "    mode: \"glow\"; color: \"indigo\"\n"
            "    value: settings.glow\n"
            "    onMoved: v => settings.glow = v\n"
            "}",
            120, true, "qrc:/qt/qml/Orvia/themesettings/previews/RevealSliderGlowPreview.qml"),
    };
    return specs;
}

}  // namespace orvia
