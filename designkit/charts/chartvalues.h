// The numbers and texts the kit's charts share: the default value format,
// scale maxima, colour choice, and the pure geometry of the bar list, the
// donut and the sparkline.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace orvia::charts {

// A value that is not whole (or not a number) as "%.1f" prints it; a whole
// value as a decimal integer. Whole values outside the 64-bit range and
// infinities also take the "%.1f" form ("inf", "-inf"), so nothing that is
// not a representable integer is ever converted to one.
QString defaultChartValueFormat(double value);

// The value that fills a whole track: the caller's maximum, else the largest
// value (1 with no values); never below 0.0001.
double scaleMaximum(const std::vector<double>& values, std::optional<double> given = std::nullopt);

// Colour of element `index` of `count`: its own colour, else the chart's,
// else the cycling palette (seed, saturation 0.72, brightness 0.92) while a
// phase is present, else `fallback`. Invalid colours count as absent; a
// phase is present when it is a finite number.
QColor chartColor(const QColor& own, const QColor& chart, const QVariant& phase, qint64 seed, qint64 index,
                  qint64 count, const QColor& fallback);

// The theme's chart palette as the charts cycle through it: a colour equal
// to an earlier one is left out (the accent is often the running role's
// blue, and two neighbouring slices or series in one colour cannot be told
// apart). Invalid colours are left out too.
QList<QColor> distinctChartColors(const QList<QColor>& palette);

// Width of a bar list's fill in a track `trackWidth` wide: the value's share
// of `maximum`, at least 2 points (also for a width that is not a number).
// Not limited to the track.
double barFillWidth(double trackWidth, double value, double maximum);

// The donut: its total (at least 0.0001), each slice's sweep in degrees, the
// whole percent each legend row shows, the slice under a point, and the
// accessibility value.
double donutTotal(const std::vector<double>& values);
std::vector<double> donutSweeps(const std::vector<double>& values);
// round(value ÷ total × 100), halves away from zero; 0 when that is not a
// finite number.
int donutSharePercent(double value, double total);
// The slice index at `point` in a ring block `diameter` wide with a band
// `lineWidth` thick (2 points of tolerance either side), or -1.
int donutHitTest(const std::vector<double>& values, double diameter, double lineWidth, QPointF point);
QString donutAccessibilityValue(const QList<QString>& labels, const std::vector<double>& values,
                                const QString& centerText);

// The sparkline: its points in a W × H box, lowest value on the bottom edge,
// highest on the top. With more values than about four per column of
// `columns` (device pixels across), each column keeps its first, lowest,
// highest and last values in series order, which draws the same picture.
// Fewer than two values give no points.
QList<QPointF> sparklinePoints(const std::vector<double>& values, double width, double height, int columns);
QString sparklineSummary(const std::vector<double>& values);

// `value` printed with a printf format taking one double (Qt's own number
// formatting rounds ties differently).
QString printfValue(const char* format, double value);

// A QML list (a JS array arrives as a QJSValue or a QVariantList), and a
// QML object as a map.
QVariantList listFromVariant(const QVariant& list);
QVariantMap mapFromVariant(const QVariant& map);
// Reads a QML list of numbers (non-numbers count as NaN).
std::vector<double> numbersFromVariant(const QVariant& list);

}  // namespace orvia::charts
