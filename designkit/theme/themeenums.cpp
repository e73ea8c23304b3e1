// Titles, symbols, subtitles and type sizes of the theme's enumerations.
#include "themeenums.h"

namespace orvia {

// Each title is the stored raw-value text, so SurfaceStyle::LiquidGlass reads "Liquid Glass" and
// Panel::Sidebar reads "Left Sidebar". A number outside the cases gets an empty title from
// rawValue.
QString title(AppearanceMode mode) { return rawValue(mode); }
QString title(SurfaceStyle style) { return rawValue(style); }
QString title(AppAccentColor accent) { return rawValue(accent); }
QString title(AppTextSize size) { return rawValue(size); }
QString title(Density density) { return rawValue(density); }
QString title(Panel panel) { return rawValue(panel); }
QString title(WallpaperKind kind) { return rawValue(kind); }
QString title(WallpaperGradient gradient) { return rawValue(gradient); }
QString title(WallpaperFill fill) { return rawValue(fill); }

// The glass variant is the one enumeration whose title differs from its raw value: "regular" shows
// as "Frosted", "clear" as "Ultra Clear" and "identity" as "Off".
QString title(OrviaGlassVariant variant) {
    switch (variant) {
    case OrviaGlassVariant::Regular: return QStringLiteral("Frosted");
    case OrviaGlassVariant::Clear: return QStringLiteral("Ultra Clear");
    case OrviaGlassVariant::Identity: return QStringLiteral("Off");
    }
    // Reached only by a value outside the cases, which QML can assign. Such a value gets an empty
    // text here and in the symbol and subtitle lookups below.
    return {};
}

QString symbol(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::System: return QStringLiteral("circle.lefthalf.filled");
    case AppearanceMode::Light: return QStringLiteral("sun.max");
    case AppearanceMode::Dark: return QStringLiteral("moon.fill");
    }
    return {};
}

QString symbol(SurfaceStyle style) {
    switch (style) {
    case SurfaceStyle::Standard: return QStringLiteral("square.on.square");
    case SurfaceStyle::LiquidGlass: return QStringLiteral("drop.fill");
    case SurfaceStyle::Frosted: return QStringLiteral("cloud.fill");
    case SurfaceStyle::UltraThin: return QStringLiteral("sparkle");
    case SurfaceStyle::Solid: return QStringLiteral("rectangle.fill");
    }
    return {};
}

// Regular glass shares the "drop.fill" symbol with the Liquid Glass surface style, and Identity
// shares "rectangle.fill" with the Solid style.
QString symbol(OrviaGlassVariant variant) {
    switch (variant) {
    case OrviaGlassVariant::Regular: return QStringLiteral("drop.fill");
    case OrviaGlassVariant::Clear: return QStringLiteral("drop");
    case OrviaGlassVariant::Identity: return QStringLiteral("rectangle.fill");
    }
    return {};
}

QString subtitle(SurfaceStyle style) {
    switch (style) {
    case SurfaceStyle::Standard: return QStringLiteral("System default card surfaces");
    case SurfaceStyle::LiquidGlass: return QStringLiteral("Liquid Glass on cards and panels");
    case SurfaceStyle::Frosted: return QStringLiteral("Frosted blur material throughout");
    case SurfaceStyle::UltraThin: return QStringLiteral("Subtle translucency, maximum clarity");
    case SurfaceStyle::Solid: return QStringLiteral("Flat opaque surfaces, no blur");
    }
    return {};
}

QString subtitle(AppTextSize size) {
    switch (size) {
    case AppTextSize::Standard: return QStringLiteral("The system size \u2014 what every other app uses.");
    case AppTextSize::Large: return QStringLiteral("A step up, with a wider reading column to match.");
    case AppTextSize::Larger: return QStringLiteral("Noticeably larger \u2014 comfortable across the room.");
    case AppTextSize::Largest: return QStringLiteral("Accessibility size. Dense screens will scroll more.");
    }
    return {};
}

QString subtitle(OrviaGlassVariant variant) {
    switch (variant) {
    case OrviaGlassVariant::Regular: return QStringLiteral("Adaptive frosted glass \u2014 reads well over anything");
    case OrviaGlassVariant::Clear: return QStringLiteral("High transparency \u2014 best over photos & rich color");
    case OrviaGlassVariant::Identity: return QStringLiteral("No glass \u2014 solid material (max legibility)");
    }
    return {};
}

// Standard text draws at the platform's default Large size, and each step moves up the ladder.
// Largest skips Accessibility1 and lands on Accessibility2.
DynamicTypeSize dynamicTypeSize(AppTextSize size) {
    switch (size) {
    case AppTextSize::Standard: return DynamicTypeSize::Large;
    case AppTextSize::Large: return DynamicTypeSize::XLarge;
    case AppTextSize::Larger: return DynamicTypeSize::XXLarge;
    case AppTextSize::Largest: return DynamicTypeSize::Accessibility2;
    }
    return DynamicTypeSize::Large;
}

// Grows the reading column along with the text: at Larger, a 600-point column becomes 600 × 1.35 =
// 810 points. Unknown values keep the Standard width.
double widthFactor(AppTextSize size) {
    switch (size) {
    case AppTextSize::Standard: return 1.0;
    case AppTextSize::Large: return 1.15;
    case AppTextSize::Larger: return 1.35;
    case AppTextSize::Largest: return 1.7;
    }
    return 1.0;
}

double textScale(DynamicTypeSize size) {
    // Body point sizes of the dynamic type ladder; `Large` (17) is the default.
    static constexpr std::array<double, caseCount<DynamicTypeSize>()> body{14, 15, 16, 17, 19, 21,
                                                                           23, 28, 33, 40, 47, 53};
    // The guard keeps an out-of-range number from indexing past the table, so such a value draws
    // at the default scale.
    if (!isKnownCase(size)) return 1.0;
    // Indexes by case order against the 17-point default: XXLarge (index 5) gives 21 / 17 ≈ 1.24,
    // Accessibility2 (index 8) gives 33 / 17 ≈ 1.94, and Large itself gives exactly 1.0.
    return body[static_cast<std::size_t>(size)] / 17.0;
}

// System pins no scheme and returns nothing, so the caller follows the desktop. An unknown value
// is treated the same way.
std::optional<bool> isDarkScheme(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::System: return std::nullopt;
    case AppearanceMode::Light: return false;
    case AppearanceMode::Dark: return true;
    }
    return std::nullopt;
}

}  // namespace orvia
