#include "instrumenttokens.h"

#include "instrumentmath.h"

#include "platformcolors.h"

#include <QFont>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace orvia {
namespace InstrumentColors {
namespace {
QColor rgb255(int r, int g, int b) {
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), 1.0f);
}
}  // namespace

// Function-local statics: made once, also when first read from several
// threads.
const QColor& green() {
    static const QColor c = rgb255(77, 230, 89);
    return c;
}
const QColor& orange() {
    static const QColor c = rgb255(255, 148, 46);
    return c;
}
const QColor& red() {
    static const QColor c = rgb255(255, 61, 51);
    return c;
}
const QColor& magenta() {
    static const QColor c = rgb255(224, 64, 251);
    return c;
}
const QColor& cyan() {
    static const QColor c = rgb255(56, 214, 245);
    return c;
}
const QColor& amber() {
    static const QColor c = rgb255(255, 194, 51);
    return c;
}
const QColor& panel() {
    static const QColor c = rgb255(10, 15, 36);
    return c;
}
const QColor& panelRaised() {
    static const QColor c = rgb255(16, 22, 43);
    return c;
}
const QColor& panelDeep() {
    static const QColor c = rgb255(5, 6, 8);
    return c;
}
const QColor& ghost() {
    static const QColor c = QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(15.0 / 255.0));
    return c;
}
}  // namespace InstrumentColors

QColor InstrumentTokens::color(double rgb) {
    if (!std::isfinite(rgb)) return instruments::tokenColor(0);
    // Only the low 24 bits matter: reduce before converting.
    const double low = std::fmod(std::trunc(rgb), 16777216.0);
    return instruments::tokenColor(qint64(low < 0 ? low + 16777216.0 : low));
}

QColor InstrumentTokens::ramp(double fraction) { return instruments::rampColor(fraction); }

QFont InstrumentTokens::wideFace(double size) {
    QFont f;
    f.setPixelSize(std::max(1, int(std::lround(std::isfinite(size) ? std::clamp(size, 1.0, 1000.0) : 13.0))));
    f.setWeight(QFont::Light);
    f.setStretch(QFont::Expanded);
    return f;
}

QColor InstrumentTokens::named(const QString& name, bool dark) {
    static const QHash<QString, SystemColor> system{
        {QStringLiteral("red"), SystemColor::Red},       {QStringLiteral("orange"), SystemColor::Orange},
        {QStringLiteral("green"), SystemColor::Green},   {QStringLiteral("teal"), SystemColor::Teal},
        {QStringLiteral("blue"), SystemColor::Blue},     {QStringLiteral("indigo"), SystemColor::Indigo},
        {QStringLiteral("purple"), SystemColor::Purple}, {QStringLiteral("pink"), SystemColor::Pink},
        {QStringLiteral("mint"), SystemColor::Mint},
    };
    const auto it = system.constFind(name);
    if (it != system.constEnd()) return systemColor(*it, dark);
    if (name == QLatin1String("yellow")) return dark ? QColor(255, 214, 10) : QColor(255, 204, 0);
    if (name == QLatin1String("cyan")) return dark ? QColor(100, 210, 255) : QColor(50, 173, 230);
    return dark ? QColor(152, 152, 157) : QColor(142, 142, 147);
}

}  // namespace orvia
