// Pure numbers of the glass family.
#include "glassmetrics.h"

#include "colorroles.h"
#include "glasscontrast.h"

#include <algorithm>
#include <cmath>

namespace orvia::glass {

bool usesPlatformGlass(OrviaGlassVariant variant, bool reduceTransparency, bool hasGlass) {
    return !reduceTransparency && variant != OrviaGlassVariant::Identity && hasGlass;
}

QString materialKind(OrviaGlassVariant variant) {
    return variant == OrviaGlassVariant::Clear ? QStringLiteral("ultraThin") : QStringLiteral("regular");
}

QColor frostTint(OrviaGlassVariant variant, const QColor& tint) {
    if (variant == OrviaGlassVariant::Identity || !tint.isValid()) return QColor(0, 0, 0, 0);
    return withOpacity(tint, tint.alphaF() * 0.8);
}

double tileFillOpacity(double boost, bool hovering) {
    return 0.10 + 0.08 * clampedBoost(boost) + (hovering ? 0.05 : 0.0);
}

double floaterFillOpacity(bool dark) { return dark ? 0.0 : 0.55; }

double concentricRadius(double containerRadius, double margin, double fallback) {
    if (std::isnan(containerRadius) || std::isnan(margin)) return fallback;
    return std::max(containerRadius - std::max(margin, 0.0), 0.0);
}

QList<AccentSwatch> accentSwatches(bool dark) {
    QList<AccentSwatch> swatches;
    for (AppAccentColor accent : allCases<AppAccentColor>()) {
        if (accent == AppAccentColor::System) continue;
        const QColor color = accentPresetColor(accent, dark);
        swatches.append({title(accent), color, contrastInk(color)});
    }
    return swatches;
}

double wellFillOpacity(bool dark, double boost) { return dark ? 0.7 : 0.79 + clampedBoost(boost); }

ButtonSize buttonSizeFromText(const QString& text) {
    if (text == QLatin1String("small")) return ButtonSize::Small;
    if (text == QLatin1String("large")) return ButtonSize::Large;
    return ButtonSize::Medium;
}

double buttonHorizontalPadding(ButtonSize size, const ThemeScale& scale) {
    switch (size) {
    case ButtonSize::Small: return scale.step(-1);
    case ButtonSize::Medium: return scale.step(0);
    case ButtonSize::Large: return scale.step(1);
    }
    return scale.step(0);
}

double buttonVerticalPadding(ButtonSize size, const ThemeScale& scale) {
    switch (size) {
    case ButtonSize::Small: return scale.step(-3);
    case ButtonSize::Medium: return scale.step(-2);
    case ButtonSize::Large: return scale.step(-1);
    }
    return scale.step(-2);
}

double buttonCornerRadius(ButtonSize size, const ThemeScale& scale) {
    switch (size) {
    case ButtonSize::Small: return scale.step(-2);
    case ButtonSize::Medium: return scale.step(-1);
    case ButtonSize::Large: return scale.step(0);
    }
    return scale.step(-1);
}

double glintBandWidth(double width) { return std::max(0.3 * width, 44.0); }

double glintPhase(double referenceSeconds, double period) {
    if (!(period > 0) || !std::isfinite(referenceSeconds)) return 0;
    return std::fmod(referenceSeconds / period, 1.0);
}

double glintOffset(double width, double phase) {
    const double band = glintBandWidth(width);
    return (band + width) * phase - band;
}

bool clearGlassBloomShown(bool tinted, bool reduceTransparency, double glow) {
    return tinted && !reduceTransparency && glow > 0;
}

double clearGlassBloomRadius(double glow) { return glow * 18; }
double clearGlassBloomOpacity(double glow) { return glow * 0.5; }

double photoHeaderHeight(double height) { return height < 0 || std::isnan(height) ? 0 : height; }

double photoHeaderMeltStart(double meltStart) {
    if (std::isnan(meltStart) || meltStart < 0) return 0;
    return std::min(meltStart, 0.9);
}

MeltStops meltPassStops(double meltStart, int index) {
    const double m = meltStart;
    const double t = meltPassOffsets[std::size_t(std::clamp(index, 0, 2))];
    return {m - 0.05 + t * (1 - m), std::min(m + 0.18 + t * (1 - m), 1.0)};
}

std::array<double, 4> alphaMeltStops(double meltStart) { return {0.0, meltStart, meltStart + 0.25, 1.0}; }

bool photoHeaderExpanded(double height) { return height > 60; }

double modalOfferedWidth(double maxWidth, double hostWidth) {
    return std::max(0.0, std::min(maxWidth, hostWidth - 64));
}

double cardPadding(const ThemeScale& scale) { return snapToGrid(scale.base); }

double cardCornerRadius(const ThemeScale& scale) { return snapToGrid(scale.base * std::pow(scale.ratio, -0.5)); }

QString themedButtonKind(const QString& stored) {
    return fromRawValue<OrviaButtonKind>(stored) ? stored : QStringLiteral("filled");
}

QString themedButtonSize(const QString& stored) {
    if (stored == QLatin1String("small") || stored == QLatin1String("large")) return stored;
    return QStringLiteral("medium");
}

double themedButtonRadius(double stored) { return stored > 0 ? stored : std::nan(""); }

}  // namespace orvia::glass
