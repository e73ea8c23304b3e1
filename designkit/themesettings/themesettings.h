// The theme settings page and the phone theme editor as values: readouts,
// ratio presets, the themed button's resolution, the reveal slider's
// geometry and the phone editor's seeds and scalings. QML only binds them.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

#include "themeenums.h"

namespace orvia {

namespace themesettings {

// ---- Readouts ----------------------------------------------------------------

// A value truncated toward zero; none when it has no whole-number form (not a
// number, infinite, or beyond a signed 64-bit integer).
std::optional<qint64> wholeNumber(double value);
// The truncated value as digits, or "—" (U+2014) when it has none.
QString wholeText(double value);

// The button radius readout: "auto" for 0 or less, else the whole radius.
QString radiusReadout(double radius);
// The base readout: "15px"; "—" without a whole-number form.
QString baseReadout(double base);
// "sm 9 · md 12 · lg 15 · xl 19": steps −2, −1, 0 and 1 of the scale, each
// snapped as the scale snaps and then truncated.
QString scaleReadout(double base, double ratio);
// A fraction as whole percents, truncated: 0.29 reads "28%" (29 × 100 falls
// just short in double precision).
QString percentReadout(double fraction);
// The same number spoken: "28 percent".
QString spokenPercent(double fraction);

// ---- Scale ratios ------------------------------------------------------------

struct RatioPreset {
    const char* id;
    const char* name;
    const char* symbol;
    double value;
};
// Golden, Plastic, Root 2, in this order.
const std::array<RatioPreset, 3>& ratioPresets();
// A chip is selected while the ratio lies within 0.001 of its value.
bool ratioMatches(double ratio, double preset);

// ---- Reveal slider -----------------------------------------------------------

struct RevealGeometry {
    double value = 0;      // the bound value clamped to 0…1
    double travel = 1;     // W − H, at least 1
    double thumbX = 0;     // the thumb's leading edge: travel × value
    double fillWidth = 0;  // H + travel × value
    double fillStartOpacity = 0.12;
    double fillEndOpacity = 0.55;
    double glowOpacity = 0;  // 0.75 × value (glow mode only)
};
RevealGeometry revealGeometry(double width, double height, double value);
// The value a touch at x writes: (x − H/2) / travel, clamped to 0…1.
double revealValueAt(double x, double width, double height);
// Accessibility steps of 0.05, kept inside 0…1.
double revealIncrement(double value);
double revealDecrement(double value);

// ---- Phone editor ------------------------------------------------------------

// The glow a fresh phone editor starts with: brighter while any glass tint
// text is stored (parsing or not).
double glowSeed(bool glassTintStored);
// The message box strength slider spans stored strengths 0 to 0.6.
inline constexpr double kComposerStrengthSpan = 0.6;
double composerSliderValue(double strength);
double composerStrength(double sliderValue);

}  // namespace themesettings

// The rules above for QML, with the page's fixed lists.
class ThemeSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{id, name, symbol, value, label, identifier}]
    Q_PROPERTY(QVariantList ratioPresets READ ratioPresets CONSTANT FINAL)
    // [{label, setting, colorProperty, identifier}] in page order.
    Q_PROPERTY(QVariantList roleRows READ roleRows CONSTANT FINAL)
    // [{icon, value, label}] and [{label, value, divider}].
    Q_PROPERTY(QVariantList previewMetrics READ previewMetrics CONSTANT FINAL)
    Q_PROPERTY(QVariantList previewRows READ previewRows CONSTANT FINAL)
    // [{title, value}] for the kind and size pickers.
    Q_PROPERTY(QVariantList buttonKinds READ buttonKinds CONSTANT FINAL)
    Q_PROPERTY(QVariantList buttonSizes READ buttonSizes CONSTANT FINAL)
    // The accents but System (the message box colours), and the two glass
    // variants the editors offer (Frosted, Ultra Clear).
    Q_PROPERTY(QVariantList composerAccents READ composerAccents CONSTANT FINAL)
    Q_PROPERTY(QVariantList glassVariantOptions READ glassVariantOptions CONSTANT FINAL)
    Q_PROPERTY(double composerStrengthSpan READ composerStrengthSpan CONSTANT FINAL)

public:
    using QObject::QObject;

    QVariantList ratioPresets() const;
    QVariantList roleRows() const;
    QVariantList previewMetrics() const;
    QVariantList previewRows() const;
    QVariantList buttonKinds() const;
    QVariantList buttonSizes() const;
    QVariantList composerAccents() const;
    QVariantList glassVariantOptions() const;
    static double composerStrengthSpan() { return themesettings::kComposerStrengthSpan; }

    Q_INVOKABLE static QString wholeText(double value) { return themesettings::wholeText(value); }
    Q_INVOKABLE static QString radiusReadout(double radius) { return themesettings::radiusReadout(radius); }
    Q_INVOKABLE static QString baseReadout(double base) { return themesettings::baseReadout(base); }
    Q_INVOKABLE static QString scaleReadout(double base, double ratio) {
        return themesettings::scaleReadout(base, ratio);
    }
    Q_INVOKABLE static QString percentReadout(double fraction) { return themesettings::percentReadout(fraction); }
    Q_INVOKABLE static QString spokenPercent(double fraction) { return themesettings::spokenPercent(fraction); }
    Q_INVOKABLE static bool ratioMatches(double ratio, double preset) {
        return themesettings::ratioMatches(ratio, preset);
    }

    // The text size's one-line explanation.
    Q_INVOKABLE static QString textSizeCaption(orvia::AppTextSizes::AppTextSize size);
    // An accent preset's colour; its "#RRGGBB" (empty when it has none).
    Q_INVOKABLE static QColor accentColor(orvia::AppAccentColors::AppAccentColor accent, bool dark);
    Q_INVOKABLE static QString accentHex(orvia::AppAccentColors::AppAccentColor accent, bool dark);
    // A picked colour as the stored text: "#RRGGBB", or undefined (clears).
    Q_INVOKABLE static QVariant storedHex(const QColor& color);
    // A stored text's colour, else `fallback`.
    Q_INVOKABLE static QColor colorOr(const QVariant& hex, const QColor& fallback);
    // Whether a message box dot of colour hex `dotHex` is the stored one.
    Q_INVOKABLE static bool hexMatches(const QString& dotHex, const QVariant& stored);

    Q_INVOKABLE static double revealTravel(double width, double height) {
        return themesettings::revealGeometry(width, height, 0).travel;
    }
    Q_INVOKABLE static double revealValueAt(double x, double width, double height) {
        return themesettings::revealValueAt(x, width, height);
    }
    Q_INVOKABLE static double revealIncrement(double value) { return themesettings::revealIncrement(value); }
    Q_INVOKABLE static double revealDecrement(double value) { return themesettings::revealDecrement(value); }
    Q_INVOKABLE static double glowSeed(const QVariant& glassTintHex);
    Q_INVOKABLE static double composerSliderValue(double strength) {
        return themesettings::composerSliderValue(strength);
    }
    Q_INVOKABLE static double composerStrength(double sliderValue) {
        return themesettings::composerStrength(sliderValue);
    }
};

}  // namespace orvia
