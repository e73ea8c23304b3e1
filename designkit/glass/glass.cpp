// The glass values for QML and their environment defaults.
#include "glass.h"

#include "apptheme.h"
#include "colorroles.h"
#include "environment.h"
#include "hexcolor.h"
#include "platformcolors.h"
#include "glassmetrics.h"

#include <QQuickItem>

#include <cmath>

namespace orvia {

namespace {

// This namespace-scope initializer registers both environment defaults as part of this file's
// dynamic initialization, with no explicit call. The bool only carries the lambda.
const bool glassDefaultsRegistered = [] {
    Environment::registerDefault(QStringLiteral("glassContrast"), QVariant::fromValue(GlassContrast::defaultValue()));
    Environment::registerDefault(QStringLiteral("glassWidgetStyle"), QVariant::fromValue(GlassWidgetStyle::system()));
    return true;
}();

// Packs the two numbers that QML passes into a ThemeScale, so the helpers below can take plain
// doubles.
ThemeScale scaleOf(double base, double ratio) {
    ThemeScale s;
    s.base = base;
    s.ratio = ratio;
    return s;
}

}  // namespace

// The booster is a child of target and attaches to target's Environment. Without an environment,
// publish does nothing.
GlassBoost::GlassBoost(QObject* target) : QObject(target), m_environment(Environment::of(target)) {
    if (m_environment) connect(m_environment, &Environment::valuesChanged, this, &GlassBoost::publish);
}

// Because NaN never equals NaN, the second clause stops repeated NaN writes. It applies only after
// a first write, so an initial NaN still publishes.
void GlassBoost::setBoost(double boost) {
    if (boost == m_boost || (std::isnan(boost) && std::isnan(m_boost) && m_written)) return;
    m_boost = boost;
    m_written = true;
    emit boostChanged();
    publish();
}

// Nothing is written until setBoost has run once. Each call rebuilds the contrast from the boost
// and the current colorScheme, so a valuesChanged from a scheme change republishes for the new
// scheme.
void GlassBoost::publish() {
    if (!m_environment || !m_written) return;
    // The environment ignores a write of the value it already holds, so the
    // change signal this write raises comes back here without effect.
    m_environment->write(QStringLiteral("glassContrast"),
                         QVariant::fromValue(GlassContrast(m_boost, m_environment->colorScheme())));
}

GlassContainer::GlassContainer(QObject* target)
    : QObject(target), m_target(target), m_environment(Environment::of(target)) {}

// A NaN radius means unset and removes the glassContainer entry. Any other radius writes a map
// with radius and item, which concentricRadius reads.
void GlassContainer::setCornerRadius(double radius) {
    if (radius == m_radius || (std::isnan(radius) && std::isnan(m_radius))) return;
    m_radius = radius;
    emit cornerRadiusChanged();
    if (!m_environment) return;
    if (std::isnan(radius)) {
        m_environment->unwrite(QStringLiteral("glassContainer"));
        return;
    }
    m_environment->write(
        QStringLiteral("glassContainer"),
        QVariantMap{{QStringLiteral("radius"), radius}, {QStringLiteral("item"), QVariant::fromValue(m_target)}});
}

// Reads the map written by GlassContainer. margin is the item's smallest inset from the outer
// item's edges, in outer's coordinates: insets of 8, 12, 10 and 9 give 8. It returns fallback when
// item is null, the stored item is missing or not a QQuickItem, or radius does not convert.
double Glass::concentricRadius(const QVariant& container, QQuickItem* item, double fallback) {
    const QVariantMap shape = container.toMap();
    auto* outer = qobject_cast<QQuickItem*>(shape.value(QStringLiteral("item")).value<QObject*>());
    bool ok = false;
    const double radius = shape.value(QStringLiteral("radius")).toDouble(&ok);
    if (!item || !outer || !ok) return fallback;
    const QRectF r = item->mapRectToItem(outer, QRectF(0, 0, item->width(), item->height()));
    const double margin = std::min({r.left(), r.top(), outer->width() - r.right(), outer->height() - r.bottom()});
    return glass::concentricRadius(radius, margin, fallback);
}

// Only an exact GlassContrast type is unpacked; any other value, including an empty one, gives the
// default.
GlassContrast contrastFromValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<GlassContrast>()) return value.value<GlassContrast>();
    return GlassContrast::defaultValue();
}

GlassWidgetStyle widgetStyleFromValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<GlassWidgetStyle>()) return value.value<GlassWidgetStyle>();
    return GlassWidgetStyle::system();
}

bool Glass::platformHasGlass() { return glass::platformHasGlass; }

GlassContrast Glass::contrast(double boost, const QString& scheme) { return GlassContrast(boost, scheme); }
GlassContrast Glass::contrastOf(const QVariant& value) { return contrastFromValue(value); }
GlassWidgetStyle Glass::styleOf(const QVariant& value) { return widgetStyleFromValue(value); }
GlassWidgetStyle Glass::onGlass(const GlassContrast& c) { return GlassWidgetStyle::onGlass(c); }
GlassWidgetStyle Glass::onInset(const GlassContrast& c) { return GlassWidgetStyle::onInset(c); }

GlassWidgetStyle Glass::resolve(const QVariant& style, const QColor& primary, const QColor& secondary) {
    return widgetStyleFromValue(style).resolved(primary, secondary);
}

QColor Glass::opacity(const QColor& color, double opacity) { return withOpacity(color, opacity); }

QString Glass::materialKind(OrviaGlassVariant variant) { return glass::materialKind(variant); }
QColor Glass::frostTint(OrviaGlassVariant variant, const QColor& tint) { return glass::frostTint(variant, tint); }
bool Glass::usesPlatformGlass(OrviaGlassVariant variant, bool reduceTransparency) {
    return glass::usesPlatformGlass(variant, reduceTransparency);
}

QColor Glass::accentColor(bool dark) { return accentPresetColor(AppTheme::shared().accentColor(), dark); }

// Converts each swatch into a map with keys title, color and ink for QML.
QVariantList Glass::accentSwatches(bool dark) {
    QVariantList list;
    for (const glass::AccentSwatch& swatch : glass::accentSwatches(dark)) {
        list.append(QVariantMap{{QStringLiteral("title"), swatch.title},
                                {QStringLiteral("color"), swatch.color},
                                {QStringLiteral("ink"), swatch.ink}});
    }
    return list;
}

// neutral and primary take the theme accent. confirm, destructive and warning use the theme's hex
// when it is set and parses, and otherwise the matching system colour. Any other role returns tint
// unchanged.
QColor Glass::roleColor(const QString& role, const QColor& tint, bool dark) {
    const AppTheme& theme = AppTheme::shared();
    auto hexOr = [dark](const std::optional<QString>& hex, SystemColor fallback) {
        if (hex) {
            if (auto c = colorFromHex(*hex)) return *c;
        }
        return systemColor(fallback, dark);
    };
    if (role == QLatin1String("neutral") || role == QLatin1String("primary")) return theme.accent(dark);
    if (role == QLatin1String("confirm")) return hexOr(theme.successHex(), SystemColor::Green);
    if (role == QLatin1String("destructive")) return hexOr(theme.dangerHex(), SystemColor::Red);
    if (role == QLatin1String("warning")) return hexOr(theme.warningHex(), SystemColor::Orange);
    return tint;
}

double Glass::tileFillOpacity(double boost, bool hovering) { return glass::tileFillOpacity(boost, hovering); }
double Glass::floaterFillOpacity(bool dark) { return glass::floaterFillOpacity(dark); }
double Glass::wellFillOpacity(bool dark, double boost) { return glass::wellFillOpacity(dark, boost); }

double Glass::buttonHorizontalPadding(const QString& size, double base, double ratio) {
    return glass::buttonHorizontalPadding(glass::buttonSizeFromText(size), scaleOf(base, ratio));
}
double Glass::buttonVerticalPadding(const QString& size, double base, double ratio) {
    return glass::buttonVerticalPadding(glass::buttonSizeFromText(size), scaleOf(base, ratio));
}
double Glass::buttonCornerRadius(const QString& size, double base, double ratio) {
    return glass::buttonCornerRadius(glass::buttonSizeFromText(size), scaleOf(base, ratio));
}
double Glass::scaleStep(double n, double base, double ratio) { return scaleOf(base, ratio).step(n); }

double Glass::glintBandWidth(double width) { return glass::glintBandWidth(width); }
double Glass::glintPhase(double t, double period) { return glass::glintPhase(t, period); }
double Glass::glintOffset(double width, double phase) { return glass::glintOffset(width, phase); }

double Glass::cardPadding(double base, double ratio) { return glass::cardPadding(scaleOf(base, ratio)); }
double Glass::cardCornerRadius(double base, double ratio) { return glass::cardCornerRadius(scaleOf(base, ratio)); }

double Glass::photoHeaderHeight(double height) { return glass::photoHeaderHeight(height); }
double Glass::photoHeaderMeltStart(double m) { return glass::photoHeaderMeltStart(m); }
// Returns a two-element list, [transparentAt, opaqueAt], for QML.
QVariantList Glass::meltPassStops(double meltStart, int index) {
    const auto s = glass::meltPassStops(meltStart, index);
    return {s.transparentAt, s.opaqueAt};
}
double Glass::modalOfferedWidth(double maxWidth, double hostWidth) {
    return glass::modalOfferedWidth(maxWidth, hostWidth);
}

}  // namespace orvia
