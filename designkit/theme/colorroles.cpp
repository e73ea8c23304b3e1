// Accent colours, palette roles, relative luminance and readable ink.
#include "colorroles.h"

#include <algorithm>
#include <cmath>

#include "hexcolor.h"
#include "platformcolors.h"

namespace orvia {

// A function-local static, so one map exists for the whole process and is created on first use.
QHash<AppAccentColor, QColor>& accentLightOverrides() {
    static QHash<AppAccentColor, QColor> overrides;
    return overrides;
}

// System has no built-in light colour. It gives an invalid QColor, as does any value outside the
// listed cases.
QColor accentPresetLightColor(AppAccentColor accent) {
    switch (accent) {
    case AppAccentColor::System: return {};
    case AppAccentColor::Blue: return PlatformColors::rgb(0x3A6EA5);
    case AppAccentColor::Indigo: return PlatformColors::rgb(0x4E48A8);
    case AppAccentColor::Purple: return PlatformColors::rgb(0x6B4A96);
    case AppAccentColor::Pink: return PlatformColors::rgb(0xA8497A);
    case AppAccentColor::Orange: return PlatformColors::rgb(0xA85F22);
    case AppAccentColor::Red: return PlatformColors::rgb(0xA83E3E);
    case AppAccentColor::Teal: return PlatformColors::rgb(0x1F6F6B);
    case AppAccentColor::Mint: return PlatformColors::rgb(0x2E7F68);
    }
    return {};
}

namespace {

// Maps each preset to the system colour of the same name, and System to the desktop accent. This
// is used only for the dark half.
SystemColor darkSystemColor(AppAccentColor accent) {
    switch (accent) {
    case AppAccentColor::System: return SystemColor::Accent;
    case AppAccentColor::Blue: return SystemColor::Blue;
    case AppAccentColor::Indigo: return SystemColor::Indigo;
    case AppAccentColor::Purple: return SystemColor::Purple;
    case AppAccentColor::Pink: return SystemColor::Pink;
    case AppAccentColor::Orange: return SystemColor::Orange;
    case AppAccentColor::Red: return SystemColor::Red;
    case AppAccentColor::Teal: return SystemColor::Teal;
    case AppAccentColor::Mint: return SystemColor::Mint;
    }
    return SystemColor::Accent;
}

}  // namespace

// System always gives the desktop accent in both schemes. The dark half never consults the
// overrides. The light half uses an override when one is set, otherwise the built-in light colour.
QColor accentPresetColor(AppAccentColor accent, bool dark) {
    if (accent == AppAccentColor::System) return systemColor(SystemColor::Accent, dark);
    if (dark) return systemColor(darkSystemColor(accent), true);
    const auto& overrides = accentLightOverrides();
    if (const auto it = overrides.constFind(accent); it != overrides.cend()) return *it;
    return accentPresetLightColor(accent);
}

// A custom choice whose hex is missing or does not parse falls back to the desktop accent for the
// scheme.
QColor accentChoiceColor(const AccentChoice& choice, bool dark) {
    if (choice.kind == AccentChoice::Kind::Preset)
        return accentPresetColor(fromRawValue<AppAccentColor>(choice.preset).value_or(AppAccentColor::System), dark);
    if (choice.hex)
        if (const auto color = colorFromHex(*choice.hex)) return *color;
    return systemColor(SystemColor::Accent, dark);
}

// Extended-RGB colours are read as they are, and other specs are converted to RGB first. White
// gives 0.2126 + 0.7152 + 0.0722 = 1, and black gives 0.
double relativeLuminance(const QColor& color) {
    if (!color.isValid()) return 0;
    const QColor rgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    // Components at or below 0.03928 are scaled linearly, the rest by the 2.4 power curve. For
    // example, 0.5 gives (0.555 / 1.055)^2.4 ≈ 0.214.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// For example, mid grey (0.5 per component) has luminance ≈ 0.214, so it gets white ink.
// Near-white fills get black.
QColor contrastInk(const QColor& color) {
    return relativeLuminance(color) > 0.55 ? QColor(Qt::black) : QColor(Qt::white);
}

// Symmetric in its arguments. White against black gives (1 + 0.05) / (0 + 0.05) = 21, and any
// colour against itself gives 1.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An invalid ink is returned unchanged, without any mixing.
QColor readableInk(const QColor& ink, const QColor& ground, double minimum) {
    if (!ink.isValid() || contrastRatio(ink, ground) >= minimum) return ink;
    // Towards whichever end lies farther from the ground.
    const bool lighten = contrastRatio(QColor(Qt::white), ground) >= contrastRatio(QColor(Qt::black), ground);
    const double end = lighten ? 1.0 : 0.0;
    const QColor rgb = ink.toRgb();
    QColor mixed = rgb;
    // Mixes in 5 % steps and stops at the first step that reaches `minimum`. If none does, step 20
    // (t = 1) leaves pure white or black with the ink's alpha.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        mixed = QColor::fromRgbF(float(rgb.redF() + (end - rgb.redF()) * t),
                                 float(rgb.greenF() + (end - rgb.greenF()) * t),
                                 float(rgb.blueF() + (end - rgb.blueF()) * t), rgb.alphaF());
        if (contrastRatio(mixed, ground) >= minimum) break;
    }
    return mixed;
}

// Built once on first call and returned by value each time.
QColor surfaceFill(bool dark) {
    static const QColor light = QColor::fromRgbF(0.937f, 0.937f, 0.914f);
    static const QColor darkFill = QColor::fromRgbF(0.145f, 0.15f, 0.165f);
    return dark ? darkFill : light;
}

QColor surfaceElevatedFill(bool dark) {
    static const QColor light = QColor::fromRgbF(0.98f, 0.98f, 0.969f);
    static const QColor darkFill = QColor::fromRgbF(0.184f, 0.188f, 0.208f);
    return dark ? darkFill : light;
}

QColor solidLightBorder() {
    static const QColor border = QColor::fromRgbF(0.89f, 0.886f, 0.855f);
    return border;
}

// Neutral tokens come from the system colours or fixed fills for `dark`. Accent and the status
// roles come from the stored fields. The chart colours have no token here, and an unlisted token
// gives an invalid colour.
QColor ResolvedPalette::color(ColorToken token) const {
    switch (token) {
    case ColorToken::Background: return systemColor(SystemColor::WindowBackground, dark);
    case ColorToken::Surface: return surfaceFill(dark);
    case ColorToken::SurfaceElevated: return surfaceElevatedFill(dark);
    case ColorToken::Separator: return systemColor(SystemColor::Separator, dark);
    case ColorToken::TextPrimary: return systemColor(SystemColor::TextPrimary, dark);
    case ColorToken::TextSecondary: return systemColor(SystemColor::TextSecondary, dark);
    case ColorToken::TextTertiary: return systemColor(SystemColor::TextTertiary, dark);
    case ColorToken::Accent: return accent;
    case ColorToken::Success: return success;
    case ColorToken::Warning: return warning;
    case ColorToken::Danger: return danger;
    }
    return {};
}

}  // namespace orvia
