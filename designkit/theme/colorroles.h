// Colour roles: accent preset colours, accent choices, the resolved palette
// of a colour scheme, luminance and readable ink.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include "accentchoice.h"
#include "themeenums.h"

namespace orvia {

// Light-half replacements of accent presets that a host application may set
// (main thread). Empty at start; read each time a preset colour is built.
QHash<AppAccentColor, QColor>& accentLightOverrides();

// The colour of an accent preset: the desktop accent for System (overrides
// ignored), else the light colour (override first) or the dark system colour.
QColor accentPresetColor(AppAccentColor accent, bool dark);
// Built-in light colour of a preset (#3A6EA5 for Blue, ...); invalid for System.
QColor accentPresetLightColor(AppAccentColor accent);

// A preset choice: the preset's colour, an unknown preset text counting as
// System. A custom choice: its hex, else the desktop accent colour.
QColor accentChoiceColor(const AccentChoice& choice, bool dark);

// WCAG 2.0 relative luminance (0…1) of the colour's sRGB components; 0 for
// an invalid colour. Opacity is ignored.
double relativeLuminance(const QColor& color);
// Black on fills whose luminance is above 0.55, white otherwise.
QColor contrastInk(const QColor& color);
// WCAG 2.0 contrast ratio (1…21) of two opaque colours.
double contrastRatio(const QColor& a, const QColor& b);
// `ink` as text over `ground` can use it: `ink` itself when it reaches
// `minimum` contrast, else the nearest mix of `ink` towards white (dark
// ground) or black (light ground) that does, in steps of 5 %. Keeps the
// ink's opacity. A minimum out of reach gives white or black.
QColor readableInk(const QColor& ink, const QColor& ground, double minimum);

// The full set of colour roles for one colour scheme.
class ResolvedPalette {
    Q_GADGET
    QML_VALUE_TYPE(resolvedPalette)
    Q_PROPERTY(bool dark MEMBER dark FINAL)
    Q_PROPERTY(QColor accent MEMBER accent FINAL)
    Q_PROPERTY(QColor success MEMBER success FINAL)
    Q_PROPERTY(QColor warning MEMBER warning FINAL)
    Q_PROPERTY(QColor danger MEMBER danger FINAL)
    Q_PROPERTY(QList<QColor> chart MEMBER chart FINAL)

public:
    bool dark = false;  // the colour scheme it was resolved for
    QColor accent;
    QColor success;
    QColor warning;
    QColor danger;
    QList<QColor> chart;  // the chart order

    Q_INVOKABLE QColor color(orvia::ColorTokens::ColorToken token) const;
};

// The fixed surface fills shared by colour roles and panel surfaces.
QColor surfaceFill(bool dark);          // light (0.937, 0.937, 0.914), dark (0.145, 0.15, 0.165)
QColor surfaceElevatedFill(bool dark);  // light (0.98, 0.98, 0.969), dark (0.184, 0.188, 0.208)
QColor solidLightBorder();              // (0.89, 0.886, 0.855)

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::ResolvedPalette)
