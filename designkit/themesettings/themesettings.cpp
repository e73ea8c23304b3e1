// Readouts, presets and the reveal slider's arithmetic.
#include "themesettings.h"

#include <algorithm>
#include <cmath>

#include "colorroles.h"
#include "designtokens.h"
#include "hexcolor.h"
#include "themevocabulary.h"

namespace orvia {

namespace themesettings {

namespace {
const QString kNoNumber = QStringLiteral("\u2014");
}

std::optional<qint64> wholeNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double t = std::trunc(value);
    // 2^63 itself is already past the range; −2^63 is the last one inside.
    if (t >= 9223372036854775808.0 || t < -9223372036854775808.0) return std::nullopt;
    return static_cast<qint64>(t);
}

QString wholeText(double value) {
    const auto n = wholeNumber(value);
    return n ? QString::number(*n) : kNoNumber;
}

QString radiusReadout(double radius) {
    if (radius <= 0) return QStringLiteral("auto");
    return wholeText(radius);
}

QString baseReadout(double base) {
    const auto n = wholeNumber(base);
    return n ? QString::number(*n) + QStringLiteral("px") : kNoNumber;
}

QString scaleReadout(double base, double ratio) {
    const ThemeScale scale{base, ratio};
    const QString dot = QStringLiteral(" \u00B7 ");
    return QStringLiteral("sm ") + wholeText(scale.step(-2)) + dot + QStringLiteral("md ") + wholeText(scale.step(-1)) +
           dot + QStringLiteral("lg ") + wholeText(scale.step(0)) + dot + QStringLiteral("xl ") +
           wholeText(scale.step(1));
}

QString percentReadout(double fraction) {
    const auto n = wholeNumber(fraction * 100);
    return n ? QString::number(*n) + QLatin1Char('%') : kNoNumber;
}

QString spokenPercent(double fraction) {
    const auto n = wholeNumber(fraction * 100);
    return n ? QString::number(*n) + QStringLiteral(" percent") : kNoNumber;
}

const std::array<RatioPreset, 3>& ratioPresets() {
    static const std::array<RatioPreset, 3> presets{{
        {"golden", "Golden", "\u03C6", 1.618033988749895},
        {"plastic", "Plastic", "\u03C1", 1.324717957244746},
        {"sqrt2", "Root 2", "\u221A2", 1.4142135623730951},
    }};
    return presets;
}

bool ratioMatches(double ratio, double preset) { return std::abs(ratio - preset) < 0.001; }

RevealGeometry revealGeometry(double width, double height, double value) {
    RevealGeometry g;
    // NaN is kept out by the comparisons: it counts as 0.
    g.value = value > 0 ? std::min(value, 1.0) : 0.0;
    g.travel = std::max(width - height, 1.0);
    g.thumbX = g.travel * g.value;
    g.fillWidth = height + g.thumbX;
    g.fillStartOpacity = 0.12 + 0.28 * g.value;
    g.fillEndOpacity = 0.55 + 0.40 * g.value;
    g.glowOpacity = 0.75 * g.value;
    return g;
}

double revealValueAt(double x, double width, double height) {
    const double travel = std::max(width - height, 1.0);
    const double v = (x - height / 2) / travel;
    return v > 0 ? std::min(v, 1.0) : 0.0;
}

double revealIncrement(double value) { return std::min(value + 0.05, 1.0); }
double revealDecrement(double value) { return std::max(value - 0.05, 0.0); }

double glowSeed(bool glassTintStored) { return glassTintStored ? 0.91 : 0.78; }
double composerSliderValue(double strength) { return strength / kComposerStrengthSpan; }
double composerStrength(double sliderValue) { return sliderValue * kComposerStrengthSpan; }

}  // namespace themesettings

namespace {
QVariantMap entry(std::initializer_list<std::pair<const char*, QVariant>> fields) {
    QVariantMap map;
    for (const auto& [key, value] : fields) map.insert(QString::fromLatin1(key), value);
    return map;
}
}  // namespace

QVariantList ThemeSettings::ratioPresets() const {
    QVariantList list;
    for (const auto& p : themesettings::ratioPresets()) {
        const QString name = QString::fromUtf8(p.name);
        list.append(entry({{"id", QString::fromLatin1(p.id)},
                           {"name", name},
                           {"symbol", QString::fromUtf8(p.symbol)},
                           {"value", p.value},
                           {"label", name + QStringLiteral(" ratio")},
                           {"identifier", QStringLiteral("theme.scale.ratio.") + QString::fromLatin1(p.id)}}));
    }
    return list;
}

QVariantList ThemeSettings::roleRows() const {
    static const char* const rows[][4] = {
        {"Success", "successHex", "successColor", "theme.role.success"},
        {"Warning", "warningHex", "warningColor", "theme.role.warning"},
        {"Danger", "dangerHex", "dangerColor", "theme.role.danger"},
        {"Running", "runningHex", "runningColor", "theme.role.running"},
        {"Idle", "idleHex", "idleColor", "theme.role.idle"},
    };
    QVariantList list;
    for (const auto& r : rows)
        list.append(entry({{"label", QString::fromLatin1(r[0])},
                           {"setting", QString::fromLatin1(r[1])},
                           {"colorProperty", QString::fromLatin1(r[2])},
                           {"identifier", QString::fromLatin1(r[3])}}));
    return list;
}

QVariantList ThemeSettings::previewMetrics() const {
    return {entry({{"icon", "chart.bar.fill"}, {"value", "1.2K"}, {"label", "Items"}}),
            entry({{"icon", "bolt.fill"}, {"value", "342"}, {"label", "Active"}}),
            entry({{"icon", "checkmark.seal.fill"}, {"value", "98%"}, {"label", "Healthy"}})};
}

QVariantList ThemeSettings::previewRows() const {
    static const char* const rows[][2] = {{"First metric", "42"}, {"Second metric", "17"}, {"Third metric", "8"}};
    QVariantList list;
    for (const auto& r : rows) {
        const QString label = QString::fromLatin1(r[0]);
        list.append(entry({{"label", label},
                           {"value", QString::fromLatin1(r[1])},
                           {"divider", label != QLatin1String("Third metric")}}));
    }
    return list;
}

QVariantList ThemeSettings::buttonKinds() const {
    QVariantList list;
    for (OrviaButtonKind kind : allCases<OrviaButtonKind>())
        list.append(entry({{"title", rawValue(kind)}, {"value", rawValue(kind)}}));
    return list;
}

QVariantList ThemeSettings::buttonSizes() const {
    QVariantList list;
    for (OrviaButtonSize size : allCases<OrviaButtonSize>()) {
        const QString raw = rawValue(size);
        list.append(entry({{"title", raw.left(1).toUpper() + raw.mid(1)}, {"value", raw}}));
    }
    return list;
}

QVariantList ThemeSettings::composerAccents() const { return ThemeVocabulary().accentColors().mid(1); }

QVariantList ThemeSettings::glassVariantOptions() const { return ThemeVocabulary().glassVariants().mid(0, 2); }

QString ThemeSettings::textSizeCaption(AppTextSize size) { return subtitle(size); }

QColor ThemeSettings::accentColor(AppAccentColor accent, bool dark) { return accentPresetColor(accent, dark); }

QString ThemeSettings::accentHex(AppAccentColor accent, bool dark) {
    return hexString(accentPresetColor(accent, dark)).value_or(QString());
}

QVariant ThemeSettings::storedHex(const QColor& color) {
    const auto hex = hexString(color);
    return hex ? QVariant(*hex) : QVariant();
}

QColor ThemeSettings::colorOr(const QVariant& hex, const QColor& fallback) {
    if (hex.typeId() != QMetaType::QString) return fallback;
    return colorFromHex(hex.toString()).value_or(fallback);
}

bool ThemeSettings::hexMatches(const QString& dotHex, const QVariant& stored) {
    return !dotHex.isEmpty() && stored.typeId() == QMetaType::QString && stored.toString() == dotHex;
}

double ThemeSettings::glowSeed(const QVariant& glassTintHex) {
    return themesettings::glowSeed(glassTintHex.typeId() == QMetaType::QString);
}

}  // namespace orvia
