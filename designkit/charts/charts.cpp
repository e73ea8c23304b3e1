// The QML face of the shared chart values.
#include "charts.h"

#include "apptheme.h"
#include "chartvalues.h"
#include "colorroles.h"
#include "hexcolor.h"
#include "platformcolors.h"
#include "stackedvalues.h"

#include <QJSValue>

#include <cmath>
#include <cstdio>
#include <optional>

namespace orvia {

namespace {

QColor colorOrInvalid(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QColor();
    if (v.metaType() == QMetaType::fromType<QColor>()) return v.value<QColor>();
    const QString text = v.toString();
    return text.isEmpty() ? QColor() : QColor::fromString(text);
}

QList<charts::StackedColumnData> columnsOf(const QVariant& columns) {
    QList<charts::StackedColumnData> out;
    for (const QVariant& c : charts::listFromVariant(columns)) {
        const QVariantMap map = charts::mapFromVariant(c);
        charts::StackedColumnData column;
        column.id = map.value(QStringLiteral("id")).toString();
        column.label = map.value(QStringLiteral("label")).toString();
        const QVariantMap values = charts::mapFromVariant(map.value(QStringLiteral("values")));
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            bool ok = false;
            const double v = it.value().toDouble(&ok);
            column.values.append({it.key(), ok ? v : std::nan("")});
        }
        out.append(column);
    }
    return out;
}

}  // namespace

QVariantMap Charts::item(const QString& label, double value, const QVariant& color) {
    QVariantMap map{{QStringLiteral("id"), label}, {QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
    const QColor c = colorOrInvalid(color);
    if (c.isValid()) map.insert(QStringLiteral("color"), c);
    return map;
}

QString Charts::format(double value) { return charts::defaultChartValueFormat(value); }

double Charts::scaleMaximum(const QVariant& values, const QVariant& maxValue) {
    std::optional<double> given;
    if (maxValue.isValid() && !maxValue.isNull()) given = maxValue.toDouble();
    return charts::scaleMaximum(charts::numbersFromVariant(values), given);
}

QColor Charts::color(const QVariant& own, const QVariant& chart, const QVariant& phase, int seed, int index, int count,
                     const QColor& fallback) {
    return charts::chartColor(colorOrInvalid(own), colorOrInvalid(chart), phase, seed, index, count, fallback);
}

QColor Charts::accentColor(AppAccentColor accent, bool dark) { return accentPresetColor(accent, dark); }

QVariantList Charts::palette(bool dark) {
    QVariantList out;
    for (const QColor& c : charts::distinctChartColors(AppTheme::shared().chartPalette(dark))) out.append(c);
    return out;
}

QColor Charts::systemColor(const QString& name, bool dark) {
    static const QList<std::pair<QString, SystemColor>> names{
        {QStringLiteral("blue"), SystemColor::Blue},     {QStringLiteral("green"), SystemColor::Green},
        {QStringLiteral("orange"), SystemColor::Orange}, {QStringLiteral("red"), SystemColor::Red},
        {QStringLiteral("purple"), SystemColor::Purple}, {QStringLiteral("teal"), SystemColor::Teal},
        {QStringLiteral("indigo"), SystemColor::Indigo}, {QStringLiteral("pink"), SystemColor::Pink},
        {QStringLiteral("mint"), SystemColor::Mint},
    };
    for (const auto& [key, color] : names)
        if (key == name) return orvia::systemColor(color, dark);
    return orvia::systemColor(SystemColor::Blue, dark);
}

double Charts::barFillWidth(double trackWidth, double value, double maximum) {
    return charts::barFillWidth(trackWidth, value, maximum);
}

QVariantList Charts::valuesOf(const QVariant& elements) {
    QVariantList values;
    for (const QVariant& e : charts::listFromVariant(elements))
        values.append(charts::mapFromVariant(e).value(QStringLiteral("value")));
    return values;
}

double Charts::donutTotal(const QVariant& values) { return charts::donutTotal(charts::numbersFromVariant(values)); }

int Charts::sharePercent(double value, double total) { return charts::donutSharePercent(value, total); }

int Charts::donutHitTest(const QVariant& values, double diameter, double lineWidth, double x, double y) {
    return charts::donutHitTest(charts::numbersFromVariant(values), diameter, lineWidth, QPointF(x, y));
}

QString Charts::donutAccessibilityValue(const QVariant& slices, const QString& centerText) {
    QList<QString> labels;
    for (const QVariant& s : charts::listFromVariant(slices))
        labels.append(charts::mapFromVariant(s).value(QStringLiteral("label")).toString());
    return charts::donutAccessibilityValue(labels, charts::numbersFromVariant(valuesOf(slices)), centerText);
}

QString Charts::sparklineSummary(const QVariant& values) {
    return charts::sparklineSummary(charts::numbersFromVariant(values));
}

QVariantMap Charts::stackedColumn(const QString& id, const QString& label, const QVariantMap& values) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("label"), label}, {QStringLiteral("values"), values}};
}

QVariantMap Charts::stackedSeries(const QString& id, const QString& label, const QVariant& color) {
    QVariantMap map{{QStringLiteral("id"), id}, {QStringLiteral("label"), label.isEmpty() ? id : label}};
    const QColor c = colorOrInvalid(color);
    if (c.isValid()) map.insert(QStringLiteral("color"), c);
    return map;
}

QString Charts::compact(double value) { return charts::compact(value); }

double Charts::columnTotal(const QVariant& column) {
    const auto columns = columnsOf(QVariantList{column});
    return columns.isEmpty() ? 0 : charts::columnTotal(columns.front());
}

double Charts::stackedScaleMaximum(const QVariant& columns, const QVariant& maxValue) {
    std::optional<double> given;
    if (maxValue.isValid() && !maxValue.isNull()) given = maxValue.toDouble();
    return charts::stackedScaleMaximum(columnsOf(columns), given);
}

double Charts::segmentHeight(double value, double maximum, double areaHeight) {
    return charts::segmentHeight(value, maximum, areaHeight);
}

QVariantList Charts::axisValues(double maximum) {
    QVariantList out;
    for (double v : charts::axisValues(maximum)) out.append(v);
    return out;
}

int Charts::labelStride(int columns) { return charts::labelStride(columns); }

double Charts::columnGap(int columns) { return charts::columnGap(columns); }

QString Charts::stackedSummary(const QVariant& columns, const QVariant& series, const QJSValue& format) {
    QList<QString> labels;
    for (const QVariant& s : charts::listFromVariant(series)) {
        const QVariantMap map = charts::mapFromVariant(s);
        const QString label = map.value(QStringLiteral("label")).toString();
        labels.append(label.isEmpty() ? map.value(QStringLiteral("id")).toString() : label);
    }
    charts::ValueFormat fmt = &charts::compact;
    if (format.isCallable()) {
        fmt = [format](double v) { return QJSValue(format).call({QJSValue(v)}).toString(); };
    }
    return charts::stackedSummary(columnsOf(columns), labels, fmt);
}

QVariant Charts::heatmapValue(const QVariant& cells, int row, int column) {
    const QVariantList rows = charts::listFromVariant(cells);
    if (row < 0 || row >= rows.size()) return QVariant();
    const QVariantList values = charts::listFromVariant(rows.at(row));
    if (column < 0 || column >= values.size()) return QVariant();
    const QVariant v = values.at(column);
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!v.isValid() || v.isNull() || !ok) return QVariant();
    return d;
}

double Charts::heatmapMaximum(const QVariant& cells) {
    QList<QList<std::optional<double>>> grid;
    for (const QVariant& row : charts::listFromVariant(cells)) {
        QList<std::optional<double>> values;
        for (const QVariant& v : charts::listFromVariant(row)) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            values.append(v.isValid() && !v.isNull() && ok ? std::optional<double>(d) : std::nullopt);
        }
        grid.append(values);
    }
    return charts::heatmapMaximum(grid);
}

double Charts::heatmapIntensity(double value, double maximum) { return charts::heatmapIntensity(value, maximum); }

QString Charts::heatmapReadout(const QString& row, const QString& column, double value) {
    return charts::heatmapReadout(row, column, value);
}

QColor Charts::dangerColor(const QVariant& dangerHex, bool dark) {
    return roleColor(dangerHex, QStringLiteral("red"), dark);
}

QColor Charts::roleColor(const QVariant& hex, const QString& fallback, bool dark) {
    if (hex.isValid() && !hex.isNull()) {
        const std::optional<QColor> c = colorFromHex(hex.toString());
        if (c) return *c;
    }
    return systemColor(fallback, dark);
}

QColor Charts::controlBackground(bool dark) { return PlatformColors::controlBackground().resolve(dark); }

QVariantList Charts::galleryStackedColumns() {
    QVariantList columns;
    for (int d = 1; d <= 12; ++d) {
        char label[16];
        std::snprintf(label, sizeof label, "Jun %02d", d);
        const QVariantMap values{{QStringLiteral("lumen"), 78000.0 + 18000.0 * (d - 1)},
                                 {QStringLiteral("brisk"), 20000.0 + 30000.0 * (d % 4)},
                                 {QStringLiteral("terse"), 8000.0 + 5000.0 * d - 15000.0 * (d / 3)}};
        columns.append(stackedColumn(QString::number(d), QString::fromLatin1(label), values));
    }
    return columns;
}

}  // namespace orvia
