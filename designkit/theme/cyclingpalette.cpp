// Cycling chart colours and their wall-clock phase.
#include "cyclingpalette.h"

#include "environment.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace orvia {

namespace {

double frac(double x) { return x - std::trunc(x); }

}  // namespace

double CyclingPalette::hue(qint64 index, qint64 count, double phase) const {
    const double offset = frac(double(seed) * goldenStep);
    const double spread = count >= 2 ? double(index) / double(count) : 0.0;
    double h = frac(phase + (offset + spread));
    if (h < 0) h += 1;
    return h;
}

QColor CyclingPalette::color(qint64 index, qint64 count, double phase) const {
    const double b = (index & 1) ? brightness - 0.12 : brightness;
    auto unit = [](double v) { return float(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0)); };
    return QColor::fromHsvF(unit(hue(index, count, phase)), unit(saturation), unit(b), 1.0f);
}

QList<QColor> CyclingPalette::colors(qint64 count, double phase) const {
    QList<QColor> list;
    for (qint64 i = 0; i < count; ++i) list.append(color(i, count, phase));
    return list;
}

ChartColorCycling::ChartColorCycling(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &ChartColorCycling::tick);
}

ChartColorCycling* ChartColorCycling::qmlAttachedProperties(QObject* target) {
    auto* cycling = new ChartColorCycling(target);
    cycling->m_environment = Environment::of(target);
    connect(cycling, &ChartColorCycling::phaseChanged, cycling, &ChartColorCycling::publish);
    cycling->publish();
    return cycling;
}

void ChartColorCycling::publish() {
    if (!m_environment) return;
    // Null, not unset: a disabled subtree must hide an enabled one's phase.
    m_environment->write(QString::fromLatin1(phaseKey), m_enabled ? QVariant(m_phase) : QVariant::fromValue(nullptr));
}

void ChartColorCycling::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    restart();
    emit enabledChanged();
    emit phaseChanged();
}

void ChartColorCycling::setPeriod(double period) {
    if (m_period == period) return;
    m_period = period;
    emit periodChanged();
}

void ChartColorCycling::setFps(double fps) {
    if (m_fps == fps) return;
    m_fps = fps;
    restart();
    emit fpsChanged();
}

QVariant ChartColorCycling::phase() const { return m_enabled ? QVariant(m_phase) : QVariant(); }

double ChartColorCycling::phaseAt(double referenceSeconds, double period) {
    if (!(period > 0)) return 0;
    return frac(referenceSeconds / period);
}

void ChartColorCycling::restart() {
    m_timer.stop();
    if (!m_enabled) return;
    const double fps = m_fps > 0 ? m_fps : 1;
    m_timer.start(std::max(1, int(std::lround(1000.0 / fps))));
    tick();
}

void ChartColorCycling::tick() {
    static const qint64 reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const double t = double(QDateTime::currentMSecsSinceEpoch() - reference) / 1000.0;
    const double next = phaseAt(t, m_period);
    if (next == m_phase) return;
    m_phase = next;
    emit phaseChanged();
}

}  // namespace orvia
