// The numbers behind the instruments: rounding, meter cells, the level ramp,
// the sweep position, the parts bar's cells and the texts they speak. Pure
// functions, safe on any double: a NaN counts as 0, infinities clamp, and no
// out-of-range double ever reaches an integer conversion.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace orvia::instruments {

// A double as a signed 64-bit integer, rounded to nearest with halves away
// from zero (0.5 -> 1, -0.5 -> -1, 22.5 -> 23). NaN gives 0; values past the
// integer range give its ends.
qint64 roundHalfAway(double x);
// The same clamped into [lo, hi].
int roundHalfAwayClamped(double x, int lo, int hi);
// x with NaN replaced by 0 (infinities kept).
inline double finiteOrZero(double x) { return x != x ? 0.0 : x; }

// Segment meter: the cells lit for a level (value clamped to 0...1; <= 0 or
// NaN lights none), the peak-hold cell (none for an absent or NaN peak),
// and the accessibility percentage.
int meterLitCount(double value, int segments);
std::optional<int> meterPeakIndex(std::optional<double> peak, int segments);
int meterPercent(double value);
// "72 percent".
QString meterValueText(double value);

// The green-to-red level ramp, sampled at a fraction (clamped; NaN gives
// the last stop's red).
QColor rampColor(double fraction);
// The colour of cell i of n along a ramp meter (a one-cell meter is red).
QColor rampCellColor(int index, int segments);
// An opaque sRGB colour from the low 24 bits of 0xRRGGBB.
QColor tokenColor(qint64 rgb);

// Sweep meter: the index of the centre of the lit block at `seconds` since
// 2001-01-01 UTC, for n cells; the middle cell under reduce motion.
int sweepLitIndex(int segments, double seconds, bool reduceMotion);
// Seconds since 2001-01-01 UTC, the sweep's clock.
double sweepClockNow();

// Parts bar: which part lights each of n cells (-1 unlit), from the parts'
// fractions in order.
std::vector<int> partsCells(const std::vector<double>& fractions, int segments);

// "82% full" for a fullness (0 or less, or NaN: 0%; 1 or more: 100%).
int fullnessPercent(double fullness);
QString fullnessText(double fullness);

// The readout's ghost: every character an "8", spaces kept.
QString ghostText(const QString& text);

// A glow trace's value as its accessibility value writes it: whole numbers
// that fit a signed 64-bit integer as digits, anything else with two
// decimals.
QString traceValueText(double v);

}  // namespace orvia::instruments
