// The screensaver scenes: a turning wireframe torus knot, a drifting Clifford
// attractor and a morphing Lissajous figure, each a pure function of the
// canvas size, the frame's time (seconds since 2001-01-01 UTC), a level in
// 0…1 and a tint. No state survives from one frame to the next.
#pragma once

#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace orvia {

namespace OrviaScreensavers {
Q_NAMESPACE
QML_NAMED_ELEMENT(OrviaScreensaver)
enum class OrviaScreensaver { Knot, Attractor, Lissajous };
Q_ENUM_NS(OrviaScreensaver)
}  // namespace OrviaScreensavers
using OrviaScreensavers::OrviaScreensaver;

namespace screensaver {

// "Torus Knot", "Attractor", "Lissajous".
QString rawValue(OrviaScreensaver scene);
// Exact, case-sensitive match of a raw value.
std::optional<OrviaScreensaver> fromRawValue(const QString& text);
// Knot, attractor, Lissajous.
QList<OrviaScreensaver> allCases();
// The level a picked scene is drawn at: 0 or less gives 0, above 1 gives 1
// (not a number gives 0).
double clampedLevel(double level);

// The knot's whole wireframe as one path: 12 lines along the tube and 16
// cross-sections, for knot numbers p and q.
QPainterPath torusKnotPath(QSizeF size, double time, double level, int p, int q);
double torusKnotOpacity(double level);

// The attractor's iterates after the first 61, each a 1.2 square.
struct CliffordFrame {
    QPainterPath path;
    int squares = 0;
};
CliffordFrame cliffordFrame(QSizeF size, double time, double level, int points);
double cliffordOpacity(double level);

// The morph's frequencies at a time: the pair blends from one harmonic pair
// to the next during each period of 8 − 4·level seconds. A level outside
// 0…1 counts as its nearest end for the period (2 or more would leave none).
struct LissajousFrequencies {
    double a = 0;
    double b = 0;
};
LissajousFrequencies lissajousFrequencies(double time, double level);
// The six trail pieces, oldest first; piece k is drawn at lissajousOpacity(k).
std::array<QPainterPath, 6> lissajousPaths(QSizeF size, double time, double level);
double lissajousOpacity(int piece);

}  // namespace screensaver

// Common to the three scenes: the tint, the level and the frame clock. The
// frame's time comes from the kit clock on every display frame (the attractor
// at most 30 times a second); with reduce motion the scene stands at t = 0.
class ScreensaverScene : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged FINAL)
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged FINAL)
    // The time the current frame is drawn at, in seconds since 2001.
    Q_PROPERTY(double time READ time NOTIFY timeChanged FINAL)

public:
    explicit ScreensaverScene(QQuickItem* parent = nullptr);

    QColor tint() const { return m_tint; }
    void setTint(const QColor& tint);
    double level() const { return m_level; }
    void setLevel(double level);
    double time() const { return m_time; }

signals:
    void tintChanged();
    void levelChanged();
    void timeChanged();

protected:
    // The least time between two drawn frames; 0 draws every display frame.
    virtual double minimumInterval() const { return 0; }
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void frame();
    void watchWindow(QQuickWindow* window);

    QColor m_tint = QColor(0x64, 0xD2, 0xFF);
    double m_level = 0.3;
    double m_time = 0;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frameConnection;
};

class TorusKnotView : public orvia::ScreensaverScene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int p READ p WRITE setP NOTIFY pChanged FINAL)
    Q_PROPERTY(int q READ q WRITE setQ NOTIFY qChanged FINAL)

public:
    explicit TorusKnotView(QQuickItem* parent = nullptr);
    int p() const { return m_p; }
    void setP(int p);
    int q() const { return m_q; }
    void setQ(int q);
    void paint(QPainter* painter) override;

signals:
    void pChanged();
    void qChanged();

private:
    int m_p = 2;
    int m_q = 3;
};

class CliffordAttractorView : public orvia::ScreensaverScene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int points READ points WRITE setPoints NOTIFY pointsChanged FINAL)

public:
    explicit CliffordAttractorView(QQuickItem* parent = nullptr);
    int points() const { return m_points; }
    void setPoints(int points);
    void paint(QPainter* painter) override;

signals:
    void pointsChanged();

protected:
    double minimumInterval() const override { return 1.0 / 30; }

private:
    int m_points = 5000;
};

class LissajousView : public orvia::ScreensaverScene {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LissajousView(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};

// For QML pickers and rotators: the raw values and the level clamp.
class Screensavers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString rawValue(int scene) const;
    // The scene named by a raw value, or -1 for none.
    Q_INVOKABLE int fromRawValue(const QString& text) const;
    // The raw values in case order.
    Q_INVOKABLE QStringList allRawValues() const;
    Q_INVOKABLE double clampedLevel(double level) const { return screensaver::clampedLevel(level); }
};

}  // namespace orvia
