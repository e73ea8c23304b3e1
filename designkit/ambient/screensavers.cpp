/*
 * Turns a canvas size, a time in seconds and a level into the paths of three scenes, and drives
 * the Quick items that paint them. ScreensaverScene connects to its window's afterAnimating signal
 * once the item joins a window. On each tick, frame() reads the kit clock, stores the time, emits
 * timeChanged and requests a repaint, or pins the time at 0 under reduce motion. Each subclass's
 * paint then rebuilds its whole path from size(), time(), level() and its own properties, and
 * strokes or fills it in the tint faded by a level-based opacity.
 */
#include "screensavers.h"

#include "appearance.h"
#include "kitclock.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace orvia {

namespace screensaver {

namespace {

constexpr double twoPi = 2 * M_PI;

struct Vec3 {
    double x, y, z;
};

Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

double shortSide(QSizeF size) { return std::min(size.width(), size.height()); }

// A (p, q) torus knot on a torus of major radius 8 and tube radius 2.5: theta winds p times around
// the axis while the tube angle winds q times.
Vec3 knotPoint(double theta, int p, int q) {
    const double r = 8 + 2.5 * std::cos(q * theta);
    return {r * std::cos(p * theta), r * std::sin(p * theta), 2.5 * std::sin(q * theta)};
}

}  // namespace

QString rawValue(OrviaScreensaver scene) {
    switch (scene) {
    case OrviaScreensaver::Knot: return QStringLiteral("Torus Knot");
    case OrviaScreensaver::Attractor: return QStringLiteral("Attractor");
    case OrviaScreensaver::Lissajous: return QStringLiteral("Lissajous");
    }
    return {};
}

std::optional<OrviaScreensaver> fromRawValue(const QString& text) {
    for (const OrviaScreensaver scene : allCases()) {
        if (rawValue(scene) == text) return scene;
    }
    return std::nullopt;
}

QList<OrviaScreensaver> allCases() {
    return {OrviaScreensaver::Knot, OrviaScreensaver::Attractor, OrviaScreensaver::Lissajous};
}

double clampedLevel(double level) {
    if (!(level > 0)) return 0;
    return level > 1 ? 1 : level;
}

QPainterPath torusKnotPath(QSizeF size, double time, double level, int p, int q) {
    constexpr int samples = 128;
    constexpr int ringPoints = 12;
    const double w = size.width(), h = size.height();
    // Turn angles about the x and y axes grow with time, faster at higher levels. The scale grows
    // with level too: a 600 × 400 canvas at level 0.3 gives s = 400 / 30 × 1.24 ≈ 16.5 pixels per
    // unit.
    const double a = time * (1.6 * level + 0.35);
    const double b = time * (1.2 * level + 0.5);
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double s = shortSide(size) / 30 * (1 + 0.8 * level);

    std::array<std::array<QPointF, ringPoints>, samples> rings;
    for (int i = 0; i < samples; ++i) {
        const double theta = twoPi * i / samples;
        const Vec3 k = knotPoint(theta, p, q);
        Vec3 t = knotPoint(theta + 0.01, p, q) - k;
        const double length = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
        if (length > 0) t = {t.x / length, t.y / length, t.z / length};
        const double g = std::sqrt(t.x * t.x + t.y * t.y);
        // The normal is the horizontal unit vector perpendicular to the tangent. When the tangent
        // is nearly vertical, g is near zero and the x axis is used instead of dividing by it. bn
        // = t × n completes the frame.
        const Vec3 n = g < 0.001 ? Vec3{1, 0, 0} : Vec3{t.y / g, -t.x / g, 0};
        const Vec3 bn{t.y * n.z - t.z * n.y, t.z * n.x - t.x * n.z, t.x * n.y - t.y * n.x};
        for (int j = 0; j < ringPoints; ++j) {
            const double phi = twoPi * j / ringPoints;
            const double c = std::cos(phi), sn = std::sin(phi);
            const double x = k.x + 1.375 * (n.x * c + bn.x * sn);
            const double y = k.y + 1.375 * (n.y * c + bn.y * sn);
            const double z = k.z + 1.375 * (n.z * c + bn.z * sn);
            const double y1 = y * ca - z * sa;
            const double z1 = y * sa + z * ca;
            const double x2 = x * cb + z1 * sb;
            const double z2 = z1 * cb - x * sb;
            // Perspective with the eye at z = 40. Every point lies within about 12.2 units of the
            // origin and the rotations keep that distance, so 40 − z2 stays above 27 and nearer
            // points grow up to about 1.4 times.
            const double f = 40 / (40 - z2);
            rings[i][j] = QPointF(w / 2 + s * x2 * f, h / 2 + s * y1 * f);
        }
    }

    QPainterPath path;
    for (int j = 0; j < ringPoints; ++j) {
        path.moveTo(rings[0][j]);
        for (int i = 1; i < samples; ++i) path.lineTo(rings[i][j]);
        path.lineTo(rings[0][j]);
    }
    for (int i = 0; i < samples; i += 8) {
        path.moveTo(rings[i][0]);
        for (int j = 1; j < ringPoints; ++j) path.lineTo(rings[i][j]);
        path.lineTo(rings[i][0]);
    }
    return path;
}

double torusKnotOpacity(double level) { return 0.55 + 0.3 * level; }

// The map's four coefficients wobble around fixed values with a phase that runs faster at higher
// levels, so the attractor's shape drifts rather than jumps.
CliffordFrame cliffordFrame(QSizeF size, double time, double level, int points) {
    const double ph = time * (0.5 * level + 0.13);
    const double a = -1.7 + 0.12 * std::sin(ph);
    const double b = 1.8 + 0.1 * std::sin(0.83 * ph + 1.7);
    const double c = -1.9 + 0.14 * std::cos(0.71 * ph);
    const double d = -0.4 + 0.12 * std::cos(1.13 * ph + 0.4);
    const double scale = shortSide(size) / 5.2;
    const double cx = size.width() / 2, cy = size.height() / 2;

    CliffordFrame frame;
    // The fixed start point makes each frame replay the same orbit for its coefficients. Iterates
    // 0 to 60 are not drawn, so 5000 points give 4939 squares.
    double x = 0.1, y = 0;
    for (int i = 0; i < points; ++i) {
        const double nx = std::sin(a * y) + c * std::cos(a * x);
        const double ny = std::sin(b * x) + d * std::cos(b * y);
        x = nx;
        y = ny;
        if (i <= 60) continue;
        frame.path.addRect(QRectF(cx + scale * x, cy + scale * y, 1.2, 1.2));
        ++frame.squares;
    }
    return frame;
}

double cliffordOpacity(double level) { return 0.3 + 0.25 * level; }

LissajousFrequencies lissajousFrequencies(double time, double level) {
    static constexpr double pairs[5][2] = {{3, 2}, {5, 4}, {2, 1}, {3, 1}, {4, 3}};
    const double period = 8 - 4 * clampedLevel(level);
    // s runs through 0…5 over five periods. Its integer part picks the pair, j wraps 4 back to 0
    // so the cycle has no jump, and the fraction is eased by smoothstep. For time 17 at level 0.5:
    // the period is 6, s ≈ 2.833, the pairs are (2, 1) → (3, 1) and e ≈ 0.926, giving a ≈ 2.93 and
    // b = 1.
    double s = std::fmod(time / period, 5.0);
    // fmod keeps the sign of a negative time, so the result is shifted back into 0…5.
    if (s < 0) s += 5;
    const int i = std::clamp(int(s), 0, 4);
    const double f = std::clamp(s - i, 0.0, 1.0);
    const double e = f * f * (3 - 2 * f);
    const int j = (i + 1) % 5;
    return {pairs[i][0] + e * (pairs[j][0] - pairs[i][0]), pairs[i][1] + e * (pairs[j][1] - pairs[i][1])};
}

// One sweep of theta over 0…2π in 540 steps, cut into six pieces of 90 steps. Each piece starts
// where the previous one ends, so the strokes join; delta slides the x phase with time.
std::array<QPainterPath, 6> lissajousPaths(QSizeF size, double time, double level) {
    const LissajousFrequencies fr = lissajousFrequencies(time, level);
    const double r = shortSide(size) * (0.36 + 0.06 * level);
    const double delta = time * (0.3 + 1.2 * level);
    const double cx = size.width() / 2, cy = size.height() / 2;
    auto point = [&](int n) {
        const double theta = twoPi * n / 540;
        return QPointF(cx + r * std::sin(fr.a * theta + delta), cy + r * std::sin(fr.b * theta));
    };
    std::array<QPainterPath, 6> paths;
    for (int k = 0; k < 6; ++k) {
        paths[k].moveTo(point(90 * k));
        for (int n = 90 * k + 1; n <= 90 * k + 90; ++n) paths[k].lineTo(point(n));
    }
    return paths;
}

// Piece 0 is drawn at 0.275 and piece 5 at 0.9, so the trail brightens toward its newest piece.
double lissajousOpacity(int piece) { return 0.15 + 0.75 * (piece + 1) / 6.0; }

}  // namespace screensaver

ScreensaverScene::ScreensaverScene(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
    // Toggling reduce motion refreshes the time at once, so the scene snaps to t = 0 or resumes
    // without waiting for a window frame.
    connect(&Appearance::instance(), &Appearance::reduceMotionChanged, this, [this] { frame(); });
}

void ScreensaverScene::setTint(const QColor& tint) {
    // The equality guards stop a binding from re-emitting and skip needless repaints. The level is
    // stored unclamped.
    if (tint == m_tint) return;
    m_tint = tint;
    emit tintChanged();
    update();
}

void ScreensaverScene::setLevel(double level) {
    if (level == m_level) return;
    m_level = level;
    emit levelChanged();
    update();
}

// The base handler runs first. Joining or leaving a window arrives as ItemSceneChange, with a null
// window on removal, and becoming visible refreshes the time before the next paint.
void ScreensaverScene::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) watchWindow(value.window);
    if (change == ItemVisibleHasChanged && value.boolValue) frame();
}

void ScreensaverScene::watchWindow(QQuickWindow* window) {
    // Reattaching to the same window would add a second connection and double the frames. The old
    // window's connection is dropped before switching, and the QPointer reads null once its window
    // is destroyed.
    if (window == m_window) return;
    disconnect(m_frameConnection);
    m_window = window;
    if (window) {
        m_frameConnection = connect(window, &QQuickWindow::afterAnimating, this, [this] { frame(); });
        frame();
    }
}

void ScreensaverScene::frame() {
    if (Appearance::instance().reduceMotion()) {
        if (m_time != 0) {
            m_time = 0;
            emit timeChanged();
            update();
        }
        return;
    }
    const double t = KitClock::instance().referenceSeconds();
    // Redraws when at least minimumInterval has passed, or when the clock has gone backwards,
    // which would otherwise freeze the scene until it caught up. For the attractor with m_time =
    // 10.000, t = 10.020 is skipped because 0.020 < 1/30.
    if (t - m_time >= minimumInterval() || t < m_time) {
        m_time = t;
        emit timeChanged();
        update();
    } else if (m_window && isVisible()) {
        // Keep the frames coming while this one is skipped.
        m_window->update();
    }
}

namespace {
// The tint at a scene's opacity, on top of the tint's own alpha.
QColor faded(const QColor& tint, double opacity) {
    QColor color = tint;
    color.setAlphaF(float(std::clamp(opacity * tint.alphaF(), 0.0, 1.0)));
    return color;
}
}  // namespace

TorusKnotView::TorusKnotView(QQuickItem* parent) : ScreensaverScene(parent) {}

void TorusKnotView::setP(int p) {
    if (p == m_p) return;
    m_p = p;
    emit pChanged();
    update();
}

void TorusKnotView::setQ(int q) {
    if (q == m_q) return;
    m_q = q;
    emit qChanged();
    update();
}

void TorusKnotView::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->strokePath(screensaver::torusKnotPath(size(), time(), level(), m_p, m_q),
                        QPen(faded(tint(), screensaver::torusKnotOpacity(level())), 1));
}

CliffordAttractorView::CliffordAttractorView(QQuickItem* parent) : ScreensaverScene(parent) {}

void CliffordAttractorView::setPoints(int points) {
    if (points == m_points) return;
    m_points = points;
    emit pointsChanged();
    update();
}

void CliffordAttractorView::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path = screensaver::cliffordFrame(size(), time(), level(), m_points).path;
    // Winding fill keeps overlapping squares filled, whereas QPainterPath's default odd-even rule
    // would leave holes where two overlap.
    path.setFillRule(Qt::WindingFill);
    painter->fillPath(path, faded(tint(), screensaver::cliffordOpacity(level())));
}

LissajousView::LissajousView(QQuickItem* parent) : ScreensaverScene(parent) {}

void LissajousView::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const auto paths = screensaver::lissajousPaths(size(), time(), level());
    for (int k = 0; k < int(paths.size()); ++k)
        painter->strokePath(paths[k], QPen(faded(tint(), screensaver::lissajousOpacity(k)), 1.6));
}

// QML passes a plain int, so anything outside 0…2 returns an empty string instead of being cast to
// a value outside the enum.
QString Screensavers::rawValue(int scene) const {
    return scene >= 0 && scene <= 2 ? screensaver::rawValue(OrviaScreensaver(scene)) : QString();
}

int Screensavers::fromRawValue(const QString& text) const {
    const auto scene = screensaver::fromRawValue(text);
    return scene ? int(*scene) : -1;
}

QStringList Screensavers::allRawValues() const {
    QStringList out;
    for (const OrviaScreensaver scene : screensaver::allCases()) out << screensaver::rawValue(scene);
    return out;
}

}  // namespace orvia
