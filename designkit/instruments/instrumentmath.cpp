#include "instrumentmath.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace orvia::instruments {
namespace {

// The largest doubles whose integer parts still fit qint64 (2^63 itself
// does not).
constexpr double kMaxInt64AsDouble = 9223372036854774784.0;

struct Stop {
    double at, r, g, b;
};
constexpr Stop kRamp[4] = {
    {0.0, 0.30, 0.90, 0.35},
    {0.55, 0.98, 0.90, 0.25},
    {0.78, 1.00, 0.58, 0.18},
    {1.0, 1.00, 0.24, 0.20},
};

}  // namespace

qint64 roundHalfAway(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::round(x);
    if (r >= kMaxInt64AsDouble) return std::numeric_limits<qint64>::max();
    if (r <= -kMaxInt64AsDouble) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

int roundHalfAwayClamped(double x, int lo, int hi) {
    if (std::isnan(x)) x = 0;
    const double r = std::round(std::clamp(x, double(lo), double(hi)));
    return static_cast<int>(std::clamp(r, double(lo), double(hi)));
}

int meterLitCount(double value, int segments) {
    const int n = std::max(segments, 1);
    if (!(value > 0)) return 0;  // NaN and <= 0
    const double c = std::min(value, 1.0);
    return roundHalfAwayClamped(c * n, 0, n);
}

std::optional<int> meterPeakIndex(std::optional<double> peak, int segments) {
    if (!peak || std::isnan(*peak)) return std::nullopt;
    const int n = std::max(segments, 1);
    // The peak is not clamped before scaling; clamp the scaled value only
    // far enough to keep the conversion defined.
    const double scaled = std::clamp(*peak * n, -2.0, double(n) + 2.0);
    const int p = roundHalfAwayClamped(scaled, -2, n + 2) - 1;
    return std::clamp(p, 0, n - 1);
}

int meterPercent(double value) {
    if (!(value > 0)) return 0;
    return roundHalfAwayClamped(std::min(value, 1.0) * 100, 0, 100);
}

QString meterValueText(double value) { return QString::number(meterPercent(value)) + QStringLiteral(" percent"); }

QColor rampColor(double x) {
    double t = x;
    if (x <= 0) t = 0;
    else if (x > 1) t = 1;
    for (int k = 1; k < 4; ++k) {
        if (t <= kRamp[k].at) {
            const Stop& a = kRamp[k - 1];
            const Stop& b = kRamp[k];
            const double f = (t - a.at) / (b.at - a.at);
            return QColor::fromRgbF(float(a.r + f * (b.r - a.r)), float(a.g + f * (b.g - a.g)),
                                    float(a.b + f * (b.b - a.b)), 1.0f);
        }
    }
    return QColor::fromRgbF(float(kRamp[3].r), float(kRamp[3].g), float(kRamp[3].b), 1.0f);
}

QColor rampCellColor(int index, int segments) {
    const int n = std::max(segments, 1);
    return rampColor(n == 1 ? 1.0 : double(index) / double(n - 1));
}

QColor tokenColor(qint64 rgb) {
    const quint32 v = quint32(rgb) & 0xFFFFFFu;
    return QColor::fromRgbF(float(((v >> 16) & 0xFF) / 255.0), float(((v >> 8) & 0xFF) / 255.0),
                            float((v & 0xFF) / 255.0), 1.0f);
}

int sweepLitIndex(int segments, double seconds, bool reduceMotion) {
    const double n = std::max(segments, 1);
    double p;
    if (reduceMotion || !std::isfinite(seconds)) {
        p = n * 0.5;
    } else {
        p = std::fmod(seconds * 14.0, 2 * n);
        if (p < 0) p += 2 * n;
    }
    const double q = p < n ? p : 2 * n - p;
    return static_cast<int>(std::clamp(std::trunc(q), 0.0, n));
}

double sweepClockNow() {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return double(reference.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
}

std::vector<int> partsCells(const std::vector<double>& fractions, int segments) {
    const int n = std::max(segments, 1);
    std::vector<int> cells(size_t(n), -1);
    double s = 0;
    for (size_t i = 0; i < fractions.size(); ++i) {
        const double f = fractions[i];
        if (!(f > 0)) continue;  // 0, negative and NaN are skipped
        const int start = roundHalfAwayClamped(s * n, 0, n);
        s += f;
        const int end = roundHalfAwayClamped(s * n, 0, n);
        if (start >= n) continue;
        const int stop = std::min(std::max(end, start + 1), n);
        for (int c = start; c < stop; ++c) cells[size_t(c)] = int(i);
    }
    return cells;
}

int fullnessPercent(double fullness) { return meterPercent(fullness); }

QString fullnessText(double fullness) { return QString::number(fullnessPercent(fullness)) + QStringLiteral("% full"); }

QString ghostText(const QString& text) {
    QString ghost;
    ghost.reserve(text.size());
    // One "8" per user-visible character: a surrogate pair is one position.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isLowSurrogate()) continue;
        ghost += c == u' ' ? u' ' : u'8';
    }
    return ghost;
}

QString traceValueText(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && v > -kMaxInt64AsDouble && v < kMaxInt64AsDouble)
        return QString::number(static_cast<qint64>(v));
    return QString::asprintf("%.2f", v);
}

}  // namespace orvia::instruments
