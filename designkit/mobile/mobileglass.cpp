#include "mobileglass.h"

#include "colorroles.h"
#include "containers.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace orvia {

namespace mobile {

double predictedEnd(double translation, double velocity) { return translation + velocity * kDrawerVelocitySeconds; }

bool drawerAfterDrag(bool expanded, double dy) {
    if (dy < -kDrawerThrowThreshold) return true;
    if (dy > kDrawerThrowThreshold) return false;
    return expanded;  // also for a NaN prediction
}

bool isSelected(int index, int selection, int count) {
    return selection >= 0 && selection < count && index == selection;
}

QString compactSymbol(const QStringList& symbols, int selection) {
    if (selection < 0 || selection >= symbols.size()) return QStringLiteral("circle");
    return symbols.at(selection);
}

int pageDotCount(int total) { return std::max(1, total); }

QString pageLabel(int current, int total) {
    return QStringLiteral("Page %1 of %2").arg(qint64(current) + 1).arg(total);
}

QString percentText(double fraction, const QLocale& locale) {
    if (!std::isfinite(fraction)) return locale.toString(0) + locale.percent();
    const double percents = std::round(fraction * 100);
    // Whole percents, grouped like any number of the locale, with its sign.
    QString number = locale.toString(percents, 'f', 0);
    if (percents == 0) number = locale.toString(0);  // no "-0"
    return number + locale.percent();
}

double progressFillWidth(double fraction, double track) {
    if (!std::isfinite(fraction) || fraction <= 0) return 0;
    return fraction * track;
}

QString linkPillLabel(const QString& node, bool live) {
    return live ? QStringLiteral("Connected to ") + node : node + QStringLiteral(", not connected");
}

double glyphSymbolSize(double size) { return size * 0.42; }

double glyphCornerRadius(double size) { return size * 0.3; }

QColor systemColor(const QString& name, bool dark) {
    if (name == QLatin1String("yellow")) return dark ? QColor(0xFF, 0xD6, 0x0A) : QColor(0xFF, 0xCC, 0x00);
    if (name == QLatin1String("cyan")) return dark ? QColor(0x64, 0xD2, 0xFF) : QColor(0x32, 0xAD, 0xE6);
    if (name == QLatin1String("gray")) return dark ? QColor(0x8E, 0x8E, 0x93) : QColor(0x8E, 0x8E, 0x93);
    return containers::systemColor(name, dark);
}

QColor inkOnGlass(const QColor& ink, bool dark) {
    return readableInk(ink, dark ? QColor(0x56, 0x5A, 0x82) : QColor(0xEF, 0xEF, 0xF0), 4.5);
}

QColor statusChipFill(const QColor& status) {
    const QColor rgb = status.isValid() ? status.toRgb() : QColor(0x8E, 0x8E, 0x93);
    const double a = kStatusChipFillOpacity;
    QColor fill;
    for (int step = 0; step <= 40; ++step) {
        const double keep = 1.0 - step / 40.0;
        fill = QColor::fromRgbF(float(rgb.redF() * keep), float(rgb.greenF() * keep), float(rgb.blueF() * keep),
                                float(a));
        const QColor onWhite = QColor::fromRgbF(float(a * fill.redF() + (1 - a)), float(a * fill.greenF() + (1 - a)),
                                                float(a * fill.blueF() + (1 - a)));
        if (contrastRatio(QColor(Qt::white), onWhite) >= 4.5) break;
    }
    return fill;
}

QString routeMessage(int counter) {
    return QStringLiteral("A faster route is available \u00B7 #") + QString::number(counter);
}

QString resultTitle(int index) { return QStringLiteral("Result ") + QString::number(qint64(index) + 1); }

QString rowTitle(int index) { return QStringLiteral("Row ") + QString::number(qint64(index) + 1); }

}  // namespace mobile

QString MobileGlass::compactSymbol(const QVariantList& items, int selection) {
    QStringList symbols;
    symbols.reserve(items.size());
    for (const QVariant& item : items) symbols << item.toMap().value(QStringLiteral("systemImage")).toString();
    return mobile::compactSymbol(symbols, selection);
}

bool MobileGlass::sameValue(const QVariant& a, const QVariant& b) {
    if (!a.isValid() || !b.isValid()) return false;
    return a == b;
}

void MobileGlass::write(QObject* target, const QString& property, const QVariant& value) {
    if (target) target->setProperty(property.toUtf8().constData(), value);
}

QString MobileGlass::percentText(double fraction) { return mobile::percentText(fraction, QLocale()); }

}  // namespace orvia
