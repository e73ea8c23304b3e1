// Shared chart numbers and texts; printf-style formatting goes through
// std::snprintf because Qt's number formatting rounds ties differently.
#include "chartvalues.h"

#include "cyclingpalette.h"

#include <QJSValue>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvia::charts {

QString printfValue(const char* format, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return QString::fromLatin1(buffer);
}

QString defaultChartValueFormat(double value) {
    // round() takes halves away from zero; NaN differs from itself.
    const bool whole = value == std::round(value);
    // 2^63 is exactly representable; anything at or above it is not an int64.
    constexpr double limit = 9223372036854775808.0;
    if (!whole || !(value >= -limit && value < limit)) return printfValue("%.1f", value);
    return QString::number(static_cast<qint64>(value));
}

double scaleMaximum(const std::vector<double>& values, std::optional<double> given) {
    double m = 1;
    if (given) {
        m = *given;
    } else if (!values.empty()) {
        m = values.front();
        for (double v : values)
            if (v > m || std::isnan(m)) m = v;
    }
    // A maximum that is not a number fails every comparison: floor it too.
    if (!(m > 0.0001)) m = 0.0001;
    return m;
}

QColor chartColor(const QColor& own, const QColor& chart, const QVariant& phase, qint64 seed, qint64 index,
                  qint64 count, const QColor& fallback) {
    if (own.isValid()) return own;
    if (chart.isValid()) return chart;
    bool isNumber = false;
    const double p = phase.toDouble(&isNumber);
    if (phase.isValid() && !phase.isNull() && isNumber && std::isfinite(p)) {
        CyclingPalette palette;
        palette.seed = seed;
        palette.saturation = 0.72;
        palette.brightness = 0.92;
        return palette.color(index, count, p);
    }
    return fallback;
}

QList<QColor> distinctChartColors(const QList<QColor>& palette) {
    QList<QColor> out;
    for (const QColor& c : palette) {
        if (!c.isValid()) continue;
        const bool seen = std::any_of(out.cbegin(), out.cend(), [&](const QColor& o) { return o.rgba() == c.rgba(); });
        if (!seen) out.append(c);
    }
    return out;
}

double barFillWidth(double trackWidth, double value, double maximum) {
    const double w = trackWidth * value / maximum;
    return std::isnan(w) ? 2.0 : std::max(w, 2.0);
}

double donutTotal(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    return total > 0.0001 ? total : 0.0001;
}

std::vector<double> donutSweeps(const std::vector<double>& values) {
    const double total = donutTotal(values);
    std::vector<double> sweeps;
    sweeps.reserve(values.size());
    for (double v : values) sweeps.push_back(v / total * 360.0);
    return sweeps;
}

int donutSharePercent(double value, double total) {
    const double p = std::round(value / total * 100.0);
    if (!std::isfinite(p) || std::fabs(p) > 1e9) return 0;
    return static_cast<int>(p);
}

int donutHitTest(const std::vector<double>& values, double diameter, double lineWidth, QPointF point) {
    const double h = diameter / 2;
    const double dx = point.x() - h;
    const double dy = point.y() - h;
    if (std::fabs(std::sqrt(dx * dx + dy * dy) - (diameter - lineWidth) / 2) > lineWidth / 2 + 2) return -1;
    double t = std::atan2(dy, dx) * 180.0 / M_PI + 90.0;
    if (t < 0) t += 360.0;
    const std::vector<double> sweeps = donutSweeps(values);
    double start = 0;
    for (size_t i = 0; i < sweeps.size(); ++i) {
        if (start <= t && t < start + sweeps[i]) return int(i);
        start += sweeps[i];
    }
    return -1;
}

QString donutAccessibilityValue(const QList<QString>& labels, const std::vector<double>& values,
                                const QString& centerText) {
    if (values.empty()) return QStringLiteral("no data");
    const double total = donutTotal(values);
    QStringList parts;
    for (size_t i = 0; i < values.size(); ++i) {
        const QString label = qsizetype(i) < labels.size() ? labels.at(qsizetype(i)) : QString();
        parts << QStringLiteral("%1 %2 percent").arg(label).arg(donutSharePercent(values[i], total));
    }
    QString text = parts.join(QStringLiteral(", "));
    if (!centerText.isEmpty()) text += QStringLiteral(", total ") + centerText;
    return text;
}

QList<QPointF> sparklinePoints(const std::vector<double>& values, double width, double height, int columns) {
    QList<QPointF> points;
    const size_t n = values.size();
    if (n < 2) return points;
    const auto [loIt, hiIt] = std::minmax_element(values.begin(), values.end());
    const double lo = *loIt;
    const double span = *hiIt - lo == 0 ? 1.0 : *hiIt - lo;
    const double step = width / double(n - 1);
    auto point = [&](size_t i) { return QPointF(double(i) * step, height - height * (values[i] - lo) / span); };

    const size_t cols = size_t(std::max(columns, 1));
    if (n <= cols * 4) {
        points.reserve(qsizetype(n));
        for (size_t i = 0; i < n; ++i) points.append(point(i));
        return points;
    }
    // One bucket per column: its first, lowest, highest and last values, in
    // series order, so every vertical extent the full line would reach in
    // that column is still reached.
    points.reserve(qsizetype(cols * 4));
    for (size_t c = 0; c < cols; ++c) {
        const size_t begin = c * n / cols;
        const size_t end = (c + 1) * n / cols;
        if (begin >= end) continue;
        size_t lowest = begin, highest = begin;
        for (size_t i = begin; i < end; ++i) {
            if (values[i] < values[lowest]) lowest = i;
            if (values[i] > values[highest]) highest = i;
        }
        size_t picks[4] = {begin, std::min(lowest, highest), std::max(lowest, highest), end - 1};
        size_t last = size_t(-1);
        for (size_t i : picks) {
            if (i == last) continue;
            points.append(point(i));
            last = i;
        }
    }
    return points;
}

QString sparklineSummary(const std::vector<double>& values) {
    if (values.size() < 2) return QStringLiteral("no data");
    const auto [loIt, hiIt] = std::minmax_element(values.begin(), values.end());
    const double first = values.front();
    const double last = values.back();
    const char* trend = last > first ? "rising" : (last < first ? "falling" : "flat");
    return QStringLiteral("%1 points, latest %2, range %3 to %4, %5")
        .arg(values.size())
        .arg(defaultChartValueFormat(last), defaultChartValueFormat(*loIt), defaultChartValueFormat(*hiIt),
             QLatin1String(trend));
}

QVariantList listFromVariant(const QVariant& list) {
    if (list.metaType() == QMetaType::fromType<QJSValue>()) return list.value<QJSValue>().toVariant().toList();
    return list.toList();
}

QVariantMap mapFromVariant(const QVariant& map) {
    if (map.metaType() == QMetaType::fromType<QJSValue>()) return map.value<QJSValue>().toVariant().toMap();
    return map.toMap();
}

std::vector<double> numbersFromVariant(const QVariant& list) {
    std::vector<double> out;
    const QVariantList items = listFromVariant(list);
    out.reserve(size_t(items.size()));
    for (const QVariant& v : items) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        out.push_back(ok ? d : std::nan(""));
    }
    return out;
}

}  // namespace orvia::charts
