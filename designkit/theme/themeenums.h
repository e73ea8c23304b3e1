// The theme's enumerations with their stored raw-value texts, titles and symbols.
//
// Every enumeration here is stored as its raw-value text and read back by an
// exact, case-sensitive match (`fromRawValue`), which yields nothing for any
// other text; the caller picks the fallback. Each enumeration sits in a small
// namespace of its own so that QML sees it under its own name
// (`AppearanceMode.Dark`, `SurfaceStyle.LiquidGlass`, ...) while C++ uses
// `orvia::AppearanceMode::Dark`.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <cstddef>
#include <optional>

namespace orvia {

namespace AppearanceModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppearanceMode)
enum class AppearanceMode { System, Light, Dark };
Q_ENUM_NS(AppearanceMode)
}  // namespace AppearanceModes
using AppearanceModes::AppearanceMode;

namespace SurfaceStyles {
Q_NAMESPACE
QML_NAMED_ELEMENT(SurfaceStyle)
enum class SurfaceStyle { Standard, LiquidGlass, Frosted, UltraThin, Solid };
Q_ENUM_NS(SurfaceStyle)
}  // namespace SurfaceStyles
using SurfaceStyles::SurfaceStyle;

namespace AppAccentColors {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppAccentColor)
enum class AppAccentColor { System, Blue, Indigo, Purple, Pink, Orange, Red, Teal, Mint };
Q_ENUM_NS(AppAccentColor)
}  // namespace AppAccentColors
using AppAccentColors::AppAccentColor;

namespace AppTextSizes {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppTextSize)
enum class AppTextSize { Standard, Large, Larger, Largest };
Q_ENUM_NS(AppTextSize)
}  // namespace AppTextSizes
using AppTextSizes::AppTextSize;

// The platform's dynamic type sizes that an `AppTextSize` draws text at.
namespace DynamicTypeSizes {
Q_NAMESPACE
QML_NAMED_ELEMENT(DynamicTypeSize)
enum class DynamicTypeSize {
    XSmall,
    Small,
    Medium,
    Large,
    XLarge,
    XXLarge,
    XXXLarge,
    Accessibility1,
    Accessibility2,
    Accessibility3,
    Accessibility4,
    Accessibility5
};
Q_ENUM_NS(DynamicTypeSize)
}  // namespace DynamicTypeSizes
using DynamicTypeSizes::DynamicTypeSize;

namespace Densities {
Q_NAMESPACE
QML_NAMED_ELEMENT(Density)
enum class Density { Comfortable, Compact };
Q_ENUM_NS(Density)
}  // namespace Densities
using Densities::Density;

namespace Panels {
Q_NAMESPACE
QML_NAMED_ELEMENT(Panel)
enum class Panel { Sidebar, Center, Assistant, Header };
Q_ENUM_NS(Panel)
}  // namespace Panels
using Panels::Panel;

namespace OrviaGlassVariants {
Q_NAMESPACE
QML_NAMED_ELEMENT(OrviaGlassVariant)
enum class OrviaGlassVariant { Regular, Clear, Identity };
Q_ENUM_NS(OrviaGlassVariant)
}  // namespace OrviaGlassVariants
using OrviaGlassVariants::OrviaGlassVariant;

namespace OrviaButtonKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(OrviaButtonKind)
enum class OrviaButtonKind { Filled, Tinted, Bordered, Glass, GlassProminent, Plain };
Q_ENUM_NS(OrviaButtonKind)
}  // namespace OrviaButtonKinds
using OrviaButtonKinds::OrviaButtonKind;

namespace OrviaButtonSizes {
Q_NAMESPACE
QML_NAMED_ELEMENT(OrviaButtonSize)
enum class OrviaButtonSize { Small, Medium, Large };
Q_ENUM_NS(OrviaButtonSize)
}  // namespace OrviaButtonSizes
using OrviaButtonSizes::OrviaButtonSize;

namespace WallpaperKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(WallpaperKind)
enum class WallpaperKind { None, Gradient, Custom, Slideshow };
Q_ENUM_NS(WallpaperKind)
}  // namespace WallpaperKinds
using WallpaperKinds::WallpaperKind;

namespace WallpaperGradients {
Q_NAMESPACE
QML_NAMED_ELEMENT(WallpaperGradient)
enum class WallpaperGradient { Aurora, Sunset, Ocean, Graphite, System };
Q_ENUM_NS(WallpaperGradient)
}  // namespace WallpaperGradients
using WallpaperGradients::WallpaperGradient;

namespace WallpaperFills {
Q_NAMESPACE
QML_NAMED_ELEMENT(WallpaperFill)
enum class WallpaperFill { Fill, FitBlur, Stretch };
Q_ENUM_NS(WallpaperFill)
}  // namespace WallpaperFills
using WallpaperFills::WallpaperFill;

// The colour roles a component asks the theme for; raw values are the case
// names ("background", "surfaceElevated", ...).
namespace ColorTokens {
Q_NAMESPACE
QML_NAMED_ELEMENT(ColorToken)
enum class ColorToken {
    Background,
    Surface,
    SurfaceElevated,
    Separator,
    TextPrimary,
    TextSecondary,
    TextTertiary,
    Accent,
    Success,
    Warning,
    Danger
};
Q_ENUM_NS(ColorToken)
}  // namespace ColorTokens
using ColorTokens::ColorToken;

// ---- Raw-value texts -------------------------------------------------------

// The raw-value texts of each enumeration, in case order.
template <class E>
struct EnumTexts;

#define ORVIA_ENUM_TEXTS(E, ...)                      \
    template <>                                       \
    struct EnumTexts<E> {                             \
        static constexpr std::array raw{__VA_ARGS__}; \
    };

ORVIA_ENUM_TEXTS(AppearanceMode, "System", "Light", "Dark")
ORVIA_ENUM_TEXTS(SurfaceStyle, "Standard", "Liquid Glass", "Frosted", "Ultra Thin", "Solid")
ORVIA_ENUM_TEXTS(AppAccentColor, "System", "Blue", "Indigo", "Purple", "Pink", "Orange", "Red", "Teal", "Mint")
ORVIA_ENUM_TEXTS(AppTextSize, "Standard", "Large", "Larger", "Largest")
ORVIA_ENUM_TEXTS(DynamicTypeSize, "xSmall", "small", "medium", "large", "xLarge", "xxLarge", "xxxLarge",
                 "accessibility1", "accessibility2", "accessibility3", "accessibility4", "accessibility5")
ORVIA_ENUM_TEXTS(Density, "Comfortable", "Compact")
ORVIA_ENUM_TEXTS(Panel, "Left Sidebar", "Main View", "Right Assistant", "Header Bar")
ORVIA_ENUM_TEXTS(OrviaGlassVariant, "regular", "clear", "identity")
ORVIA_ENUM_TEXTS(OrviaButtonKind, "filled", "tinted", "bordered", "glass", "glassProminent", "plain")
ORVIA_ENUM_TEXTS(OrviaButtonSize, "small", "medium", "large")
ORVIA_ENUM_TEXTS(WallpaperKind, "None", "Gradient", "Custom", "Slideshow")
ORVIA_ENUM_TEXTS(WallpaperGradient, "Aurora", "Sunset", "Ocean", "Graphite", "System")
ORVIA_ENUM_TEXTS(WallpaperFill, "Fill", "Fit on Blur", "Stretch")
ORVIA_ENUM_TEXTS(ColorToken, "background", "surface", "surfaceElevated", "separator", "textPrimary", "textSecondary",
                 "textTertiary", "accent", "success", "warning", "danger")

#undef ORVIA_ENUM_TEXTS

template <class E>
constexpr std::size_t caseCount() {
    return EnumTexts<E>::raw.size();
}

// Every case of E in declaration order (the order of every picker).
template <class E>
constexpr std::array<E, caseCount<E>()> allCases() {
    std::array<E, caseCount<E>()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = static_cast<E>(i);
    return cases;
}

// False for a value outside the cases (QML can assign any number).
template <class E>
constexpr bool isKnownCase(E value) {
    return static_cast<std::size_t>(value) < caseCount<E>();
}

// The raw-value text; empty for a value outside the cases.
template <class E>
QString rawValue(E value) {
    if (!isKnownCase(value)) return {};
    return QString::fromUtf8(EnumTexts<E>::raw[static_cast<std::size_t>(value)]);
}

// A case from QML: its raw-value text or its number; nothing otherwise.
template <class E>
std::optional<E> enumFromVariant(const QVariant& v);

// Exact, case-sensitive match against the raw values; nothing for any other text.
template <class E>
std::optional<E> fromRawValue(QStringView text) {
    const auto& raw = EnumTexts<E>::raw;
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (text == QLatin1String(raw[i])) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
std::optional<E> enumFromVariant(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return fromRawValue<E>(v.toString());
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok || i < 0 || !isKnownCase(static_cast<E>(i))) return std::nullopt;
    return static_cast<E>(i);
}

// ---- Presentation ------------------------------------------------------------

// Titles equal the raw value for every enumeration except the glass variant.
QString title(AppearanceMode mode);
QString title(SurfaceStyle style);
QString title(AppAccentColor accent);
QString title(AppTextSize size);
QString title(Density density);
QString title(Panel panel);
QString title(OrviaGlassVariant variant);
QString title(WallpaperKind kind);
QString title(WallpaperGradient gradient);
QString title(WallpaperFill fill);

// Symbol names of the kit's symbol table.
QString symbol(AppearanceMode mode);
QString symbol(SurfaceStyle style);
QString symbol(OrviaGlassVariant variant);

QString subtitle(SurfaceStyle style);
QString subtitle(AppTextSize size);
QString subtitle(OrviaGlassVariant variant);

DynamicTypeSize dynamicTypeSize(AppTextSize size);
// How much wider a reading column grows with the type (1.0 at Standard).
double widthFactor(AppTextSize size);
// Body-text scale of a dynamic type size relative to the default `Large`.
double textScale(DynamicTypeSize size);

// The colour scheme an appearance pins: none for System (follow the desktop).
std::optional<bool> isDarkScheme(AppearanceMode mode);

}  // namespace orvia
