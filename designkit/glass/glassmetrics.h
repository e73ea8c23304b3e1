// The numbers of the glass family as pure functions: the verb's choice of
// material, tile fills, button metrics, the glint's band, the clear-glass
// bloom, the photo header's melt stops and the modal card's width.
#pragma once

#include "designtokens.h"
#include "themeenums.h"

#include <QColor>
#include <QString>

#include <QList>

#include <array>

namespace orvia::glass {

// The verb. Platform glass needs reduce transparency off, a variant other
// than identity and a platform that has glass; this one never has, so the
// verb always takes the material path.
inline constexpr bool platformHasGlass = false;
bool usesPlatformGlass(OrviaGlassVariant variant, bool reduceTransparency, bool hasGlass = platformHasGlass);
// The material on the material path: "ultraThin" for clear, "regular" else.
QString materialKind(OrviaGlassVariant variant);
// The tint laid over the frost: a given tint at 0.8 × its alpha for regular
// and clear; identity stays untinted (transparent).
QColor frostTint(OrviaGlassVariant variant, const QColor& tint);

// Control tile fill opacity: 0.10 + 0.08 × boost, plus 0.05 while hovered.
double tileFillOpacity(double boost, bool hovering);
// Floater fill opacity (white): 0 in the dark scheme, 0.55 otherwise.
double floaterFillOpacity(bool dark);
// Well fill opacity (black), before clamping: 0.7 dark, 0.79 + boost light.
double wellFillOpacity(bool dark, double boost);

// A concentric corner: the container's radius less the margin between the
// container's edge and the nested shape (a negative margin counts as 0),
// never below 0. Not a number anywhere gives `fallback`.
double concentricRadius(double containerRadius, double margin, double fallback);

// Kit buttons: sizes "small", "medium", "large" (anything else: medium).
enum class ButtonSize { Small, Medium, Large };
ButtonSize buttonSizeFromText(const QString& text);
double buttonHorizontalPadding(ButtonSize size, const ThemeScale& scale);
double buttonVerticalPadding(ButtonSize size, const ThemeScale& scale);
double buttonCornerRadius(ButtonSize size, const ThemeScale& scale);

// The glint: band width max(0.3 × w, 44); phase the fractional part of
// t ÷ period with the sign of t; x = (band + w) × phase − band. The still
// glint sits at phase 0.2.
double glintBandWidth(double width);
double glintPhase(double referenceSeconds, double period);
double glintOffset(double width, double phase);
inline constexpr double glintStillPhase = 0.2;
inline constexpr double glintPeriod = 3.2;
inline constexpr double glintAngle = 22;

// The contrast-ink swatches: every accent preset but the system accent, in
// declared order, each with its title, its colour in the scheme and the ink
// that reads on it.
struct AccentSwatch {
    QString title;
    QColor color;
    QColor ink;
};
QList<AccentSwatch> accentSwatches(bool dark);

// Clear-glass bloom: shown only with a tint, reduce transparency off and
// glow above 0; radius glow × 18, opacity glow × 0.5.
bool clearGlassBloomShown(bool tinted, bool reduceTransparency, double glow);
double clearGlassBloomRadius(double glow);
double clearGlassBloomOpacity(double glow);

// Photo header.
double photoHeaderHeight(double height);        // negative → 0
double photoHeaderMeltStart(double meltStart);  // into 0…0.9
inline constexpr std::array<double, 3> meltPassRadii{2, 8, 18};
inline constexpr std::array<double, 3> meltPassOffsets{0, 0.18, 0.36};
struct MeltStops {
    double transparentAt;
    double opaqueAt;
};
// Pass `index` (0…2) at melt start m: transparent at m − 0.05 + t(1 − m),
// opaque at min(m + 0.18 + t(1 − m), 1).
MeltStops meltPassStops(double meltStart, int index);
// The alpha melt: opaque at 0 and m, 75 % at m + 0.25, transparent at 1.
std::array<double, 4> alphaMeltStops(double meltStart);
bool photoHeaderExpanded(double height);  // height > 60

// Modal card: the width offered to content, min(maxWidth, host − 64).
double modalOfferedWidth(double maxWidth, double hostWidth);

// Padded card: padding snap(base), radius snap(base × ratio^−0.5).
double cardPadding(const ThemeScale& scale);
double cardCornerRadius(const ThemeScale& scale);

// The themed button's stored settings as the button takes them: the kind
// when it is one of the six exactly, else "filled"; "small" and "large" as
// stored, "medium" for anything else; a radius above 0 as it is, NaN
// (derive from the scale) otherwise.
QString themedButtonKind(const QString& stored);
QString themedButtonSize(const QString& stored);
double themedButtonRadius(double stored);

}  // namespace orvia::glass
