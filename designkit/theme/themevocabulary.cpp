// Picker lists of the theme's enumerations.
#include "themevocabulary.h"

#include "apptheme.h"
#include "themeenums.h"

namespace orvia {

namespace {

template <class E>
QVariantMap entry(E e) {
    return {{QStringLiteral("value"), int(e)}, {QStringLiteral("raw"), rawValue(e)}};
}

template <class E, class Extra>
QVariantList listOf(Extra extra) {
    QVariantList list;
    for (E e : allCases<E>()) {
        QVariantMap map = entry(e);
        extra(e, map);
        list.append(map);
    }
    return list;
}

// Title, subtitle and symbol where the enumeration has them.
template <class E>
void describe(E e, QVariantMap& map) {
    if constexpr (requires { title(e); }) map.insert(QStringLiteral("title"), title(e));
    else map.insert(QStringLiteral("title"), rawValue(e));
    if constexpr (requires { subtitle(e); }) map.insert(QStringLiteral("subtitle"), subtitle(e));
    if constexpr (requires { symbol(e); }) map.insert(QStringLiteral("symbol"), symbol(e));
}

template <class E>
QVariantList described() {
    return listOf<E>([](E e, QVariantMap& map) { describe(e, map); });
}

}  // namespace

QVariantList ThemeVocabulary::appearanceModes() const { return described<AppearanceMode>(); }
QVariantList ThemeVocabulary::surfaceStyles() const { return described<SurfaceStyle>(); }
QVariantList ThemeVocabulary::accentColors() const { return described<AppAccentColor>(); }
QVariantList ThemeVocabulary::densities() const { return described<Density>(); }
QVariantList ThemeVocabulary::panels() const { return described<Panel>(); }
QVariantList ThemeVocabulary::glassVariants() const { return described<OrviaGlassVariant>(); }
QVariantList ThemeVocabulary::buttonKinds() const { return described<OrviaButtonKind>(); }
QVariantList ThemeVocabulary::buttonSizes() const { return described<OrviaButtonSize>(); }
QVariantList ThemeVocabulary::wallpaperKinds() const { return described<WallpaperKind>(); }
QVariantList ThemeVocabulary::wallpaperGradients() const { return described<WallpaperGradient>(); }
QVariantList ThemeVocabulary::wallpaperFills() const { return described<WallpaperFill>(); }
QVariantList ThemeVocabulary::colorTokens() const { return described<ColorToken>(); }

QVariantList ThemeVocabulary::textSizes() const {
    return listOf<AppTextSize>([](AppTextSize size, QVariantMap& map) {
        describe(size, map);
        map.insert(QStringLiteral("textScale"), textScale(dynamicTypeSize(size)));
        map.insert(QStringLiteral("widthFactor"), widthFactor(size));
        map.insert(QStringLiteral("dynamicTypeSize"), rawValue(dynamicTypeSize(size)));
    });
}

QVariantList ThemeVocabulary::panelTintPresets() const { return AppTheme::panelTintPresetList(); }

}  // namespace orvia
