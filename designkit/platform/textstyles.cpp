/*
 * Maps text style names to fixed sizes and builds QFonts from them. pointSize looks a name up in a
 * table filled from the static getters, and isBold marks headline alone. systemFont converts a
 * size through qtPointSize for the primary screen's logical resolution, then applies it to the
 * application font.
 */
#include "textstyles.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>

namespace orvia {
namespace {

const QHash<QString, double>& table() {
    static const QHash<QString, double> sizes{
        {QStringLiteral("largeTitle"), TextStyles::largeTitle()},
        {QStringLiteral("title"), TextStyles::title()},
        {QStringLiteral("title2"), TextStyles::title2()},
        {QStringLiteral("title3"), TextStyles::title3()},
        {QStringLiteral("headline"), TextStyles::headline()},
        {QStringLiteral("body"), TextStyles::body()},
        {QStringLiteral("callout"), TextStyles::callout()},
        {QStringLiteral("subheadline"), TextStyles::subheadline()},
        {QStringLiteral("footnote"), TextStyles::footnote()},
        {QStringLiteral("caption"), TextStyles::caption()},
        {QStringLiteral("caption2"), TextStyles::caption2()},
    };
    return sizes;
}

}  // namespace

// An unknown name gives 0, which systemFont replaces with the body size, so font("unknown") is a
// 13-point regular font.
double TextStyles::pointSize(const QString& style) { return table().value(style, 0.0); }

bool TextStyles::isBold(const QString& style) { return style == QLatin1String("headline"); }

QFont TextStyles::font(const QString& style) {
    return systemFont(pointSize(style), isBold(style) ? QFont::Bold : QFont::Normal);
}

QFont TextStyles::systemFont(double points, int weight) {
    QFont f = QGuiApplication::font();
    f.setPointSizeF(qtPointSize(points > 0 ? points : body()));
    // Weights outside 1 to 1000 are clamped, so 0 becomes 1.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    return f;
}

double TextStyles::qtPointSize(double points) {
    // Qt's points are 1/72 inch at the screen's logical resolution.
    double dpi = 96.0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInch();
    // At 96 dpi, 13 becomes 9.75; at 144 dpi, 13 becomes 6.5. Without a primary screen, 96 is
    // used.
    return points * 72.0 / dpi;
}

}  // namespace orvia
