// Category titles and the theme core's catalogue entries.
#include "componentspec.h"

namespace orvia {

QString categoryTitle(ComponentCategory category) {
    static constexpr std::array<const char*, 18> titles{"Foundations",
                                                        "Theme",
                                                        "Glass Primitives",
                                                        "Surfaces & Reading",
                                                        "Adaptive Contrast",
                                                        "Buttons",
                                                        "Controls & Tiles",
                                                        "Mobile Glass",
                                                        "Motion",
                                                        "Chat",
                                                        "Layout & Workstation",
                                                        "Feedback & Presentation",
                                                        "Data",
                                                        "Charts",
                                                        "Instruments",
                                                        "Fractals",
                                                        "Ambient & Backdrops",
                                                        "Assemblies & Recipes"};
    const auto index = static_cast<std::size_t>(category);
    return index < titles.size() ? QString::fromUtf8(titles[index]) : QString();
}

std::optional<ComponentCategory> componentCategoryFromTitle(const QString& title) {
    for (const ComponentCategory category : allComponentCategories()) {
        if (categoryTitle(category) == title) return category;
    }
    return std::nullopt;
}

const std::array<ComponentCategory, 18>& allComponentCategories() {
    static constexpr std::array<ComponentCategory, 18> all{
        ComponentCategory::Foundations, ComponentCategory::Theme,    ComponentCategory::Glass,
        ComponentCategory::Surfaces,    ComponentCategory::Contrast, ComponentCategory::Buttons,
        ComponentCategory::Controls,    ComponentCategory::Mobile,   ComponentCategory::Motion,
        ComponentCategory::Chat,        ComponentCategory::Layout,   ComponentCategory::Feedback,
        ComponentCategory::Data,        ComponentCategory::Charts,   ComponentCategory::Instruments,
        ComponentCategory::Fractals,    ComponentCategory::Ambient,  ComponentCategory::Assemblies};
    return all;
}

const QList<ComponentSpec>& themeComponentSpecs() {
    static const QList<ComponentSpec> specs{
        ComponentSpec(
            QStringLiteral("AppTheme \u00B7 resolvedPalette"), ComponentCategory::Theme,
            QStringLiteral("Ask for a ROLE, never a raw colour: theme.resolvedPalette(for: scheme)"
                           ".color(.accent). Per-mode accents (AccentChoice, preset or hex), status "
                           "roles, and chartPalette(for:) \u2014 the accent-led order every chart "
                           "defaults to."),
            QStringLiteral(
                "Rectangle {\n"
                "    readonly property var theme: Environment.theme\n"
                "    readonly property bool dark: Environment.colorScheme === \"dark\"\n"
                "    color: theme.resolvedPalette(dark).color(ColorToken.Danger)\n"
                "    property var series: theme.chartPalette(dark)  // accent, running, success, warning, \u2026\n"
                "}"),
            130, true, QUrl(QStringLiteral("qrc:/qt/qml/Orvia/theme/previews/ThemePaletteSwatches.qml"))),
        ComponentSpec(QStringLiteral("AppTextSize"), ComponentCategory::Theme,
                      QStringLiteral("In-app text sizes for the desktop (which has no system control): "
                                     "Standard\u2026Largest map to DynamicTypeSize, and widthFactor grows "
                                     "the reading column with the type so the measure stays readable."),
                      QStringLiteral("Text {\n"
                                     "    font.pixelSize: 13 * AppTheme.textScale\n"
                                     "    Layout.maximumWidth: 720 * AppTheme.widthFactor\n"
                                     "}"),
                      190, true, QUrl(QStringLiteral("qrc:/qt/qml/Orvia/theme/previews/TextSizePreview.qml"))),
        ComponentSpec(QStringLiteral("applyAppDefaults(_:)"), ComponentCategory::Theme,
                      QStringLiteral("An app's opening position on the theme (surface style, opacity, glass "
                                     "variant, accent, appearance). Writes only settings the user has NEVER "
                                     "chosen \u2014 a default, not an override. Call once at start-up. "
                                     "AppTheme.accentLightOverrides retunes the light half of accent presets."),
                      QStringLiteral(
                          "Component.onCompleted: AppTheme.applyAppDefaults({ surfaceStyle: SurfaceStyle.LiquidGlass,\n"
                          "                                                  glassVariant: OrviaGlassVariant.Regular,\n"
                          "                                                  accentColor: AppAccentColor.Indigo })"),
                      170, true, QUrl()),
    };
    return specs;
}

}  // namespace orvia
