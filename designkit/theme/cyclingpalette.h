// Time-rotating categorical colours for charts, and the clock that turns them.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace orvia {

class Environment;

// Series i of n gets hue frac(p + frac(seed × goldenStep) + i/n); odd
// series are 0.12 darker. A per-chart seed keeps sibling charts apart.
class CyclingPalette {
    Q_GADGET
    QML_VALUE_TYPE(cyclingPalette)
    Q_PROPERTY(qint64 seed MEMBER seed FINAL)
    Q_PROPERTY(double saturation MEMBER saturation FINAL)
    Q_PROPERTY(double brightness MEMBER brightness FINAL)

public:
    static constexpr double goldenStep = 0.61803398875;

    qint64 seed = 0;
    double saturation = 0.72;
    double brightness = 0.92;

    // Hue (0…1) of series i of n at phase p, before the colour is made.
    double hue(qint64 index, qint64 count, double phase) const;
    Q_INVOKABLE QColor color(qint64 index, qint64 count, double phase) const;
    // n colours, series 0 … n − 1; empty when n < 1.
    Q_INVOKABLE QList<QColor> colors(qint64 count, double phase) const;

    friend bool operator==(const CyclingPalette& a, const CyclingPalette& b) {
        return a.seed == b.seed && a.saturation == b.saturation && a.brightness == b.brightness;
    }
};

// The phase clock that charts in a subtree read: while enabled, `phase` is
// frac(t ÷ period) with t the wall-clock seconds since 2001-01-01 00:00 UTC,
// updated `fps` times a second, so every cycling chart turns in step; while
// disabled it is undefined and charts use the static chart order.
// Defaults: disabled, period 34 s, 20 updates per second.
//
// Attached to an item (`ChartColorCycling.enabled: true`) it publishes the
// phase in the item's environment under `chartColorCyclePhase` for
// everything inside: a number while enabled, null while disabled (so charts
// inside a disabled subtree use the static order even under an enabled one).
// Charts read `Environment.values.chartColorCyclePhase` and cycle only when
// it is a number.
class ChartColorCycling : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(orvia::ChartColorCycling)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(double period READ period WRITE setPeriod NOTIFY periodChanged FINAL)
    Q_PROPERTY(double fps READ fps WRITE setFps NOTIFY fpsChanged FINAL)
    Q_PROPERTY(QVariant phase READ phase NOTIFY phaseChanged FINAL)

public:
    static constexpr const char* phaseKey = "chartColorCyclePhase";

    explicit ChartColorCycling(QObject* parent = nullptr);
    static ChartColorCycling* qmlAttachedProperties(QObject* target);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    double period() const { return m_period; }
    void setPeriod(double period);
    double fps() const { return m_fps; }
    void setFps(double fps);
    QVariant phase() const;

    // The phase at a wall-clock time (seconds since the 2001 reference date).
    static double phaseAt(double referenceSeconds, double period);

signals:
    void enabledChanged();
    void periodChanged();
    void fpsChanged();
    void phaseChanged();

private:
    void restart();
    void tick();
    void publish();

    bool m_enabled = false;
    double m_period = 34;
    double m_fps = 20;
    double m_phase = 0;
    QTimer m_timer;
    // Set when attached: the environment the phase is published in.
    QPointer<Environment> m_environment;
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::CyclingPalette)
