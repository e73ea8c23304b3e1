// The numbers and texts of the stacked bars and the heatmap (pure).
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orvia::charts {

using ValueFormat = std::function<QString(double)>;

struct StackedColumnData {
    QString id;
    QString label;
    QList<std::pair<QString, double>> values;  // series id → value, any keys
};

// Thousands as "K" ("%.0fK"), millions as "M" ("%.1fM"), smaller values as
// whole numbers (halves away from zero); printf ties go to even. Values
// that are not finite print as "%.1f" does.
QString compact(double value);

// The sum of every value of the column, whatever its key or sign.
double columnTotal(const StackedColumnData& column);
// The caller's maximum, else the largest column total (1 with no columns);
// never below 0.0001.
double stackedScaleMaximum(const QList<StackedColumnData>& columns, std::optional<double> given);
// Height of a segment, or 0 when the value draws none (absent or ≤ 0); at
// least 0.5 otherwise.
double segmentHeight(double value, double maximum, double areaHeight);
// The five axis values, top to bottom.
QList<double> axisValues(double maximum);
// Every stride-th column shows its label: 1 under six columns, else n / 6.
int labelStride(int columns);
double columnGap(int columns);
QString stackedSummary(const QList<StackedColumnData>& columns, const QList<QString>& seriesLabels,
                       const ValueFormat& format);

// Heatmap: the largest present value anywhere (1 with none; never below
// 0.0001), the opacity of a value, and the hovered cell's readout.
double heatmapMaximum(const QList<QList<std::optional<double>>>& cells);
double heatmapIntensity(double value, double maximum);
QString heatmapReadout(const QString& row, const QString& column, double value);

}  // namespace orvia::charts
