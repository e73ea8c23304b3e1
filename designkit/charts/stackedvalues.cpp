// Stacked-bar and heatmap arithmetic and texts.
#include "stackedvalues.h"

#include "chartvalues.h"

#include <QStringList>

#include <cmath>

namespace orvia::charts {

QString compact(double value) {
    if (!std::isfinite(value)) return printfValue("%.1f", value);
    const double a = std::fabs(value);
    if (a >= 1000000) return printfValue("%.1fM", value / 1000000);
    if (a >= 1000) return printfValue("%.0fK", value / 1000);
    const double r = std::round(value);
    return QString::number(static_cast<qint64>(r == 0 ? 0.0 : r));
}

double columnTotal(const StackedColumnData& column) {
    double total = 0;
    for (const auto& entry : column.values) total += entry.second;
    return total;
}

double stackedScaleMaximum(const QList<StackedColumnData>& columns, std::optional<double> given) {
    std::vector<double> totals;
    totals.reserve(size_t(columns.size()));
    for (const StackedColumnData& c : columns) totals.push_back(columnTotal(c));
    return scaleMaximum(totals, given);
}

double segmentHeight(double value, double maximum, double areaHeight) {
    if (!(value > 0)) return 0;
    return std::max(value / maximum * areaHeight, 0.5);
}

QList<double> axisValues(double maximum) {
    QList<double> values;
    for (int k = 0; k < 5; ++k) values.append(maximum * double(4 - k) * 0.25);
    return values;
}

int labelStride(int columns) { return columns < 6 ? 1 : columns / 6; }

double columnGap(int columns) { return columns > 20 ? 1.5 : 3.0; }

QString stackedSummary(const QList<StackedColumnData>& columns, const QList<QString>& seriesLabels,
                       const ValueFormat& format) {
    if (columns.isEmpty()) return QStringLiteral("no data");
    QStringList parts;
    parts << QStringLiteral("%1 columns").arg(columns.size());
    if (columns.size() >= 2) parts << QStringLiteral("from %1 to %2").arg(columns.front().label, columns.back().label);
    double sum = 0;
    qsizetype highest = -1;
    double highestTotal = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const double t = columnTotal(columns.at(i));
        sum += t;
        if (highest < 0 || t > highestTotal) {
            highest = i;
            highestTotal = t;
        }
    }
    parts << QStringLiteral("total ") + format(sum);
    if (highestTotal > 0)
        parts << QStringLiteral("highest %1 at %2").arg(columns.at(highest).label, format(highestTotal));
    if (!seriesLabels.isEmpty())
        parts << QStringLiteral("series: ") + QStringList(seriesLabels).join(QStringLiteral(", "));
    return parts.join(QStringLiteral(", "));
}

double heatmapMaximum(const QList<QList<std::optional<double>>>& cells) {
    std::vector<double> present;
    for (const auto& row : cells)
        for (const auto& v : row)
            if (v) present.push_back(*v);
    return scaleMaximum(present);
}

double heatmapIntensity(double value, double maximum) { return 0.16 + 0.84 * value / maximum; }

QString heatmapReadout(const QString& row, const QString& column, double value) {
    return row + QStringLiteral(" \u00b7 ") + column + QStringLiteral(" = ") + defaultChartValueFormat(value);
}

}  // namespace orvia::charts
