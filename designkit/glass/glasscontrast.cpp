// Role colours of the glass contract.
#include "glasscontrast.h"

#include <cmath>

namespace orvia {

double clampedOpacity(double opacity) {
    if (std::isnan(opacity) || opacity <= 0) return 0;
    return opacity > 1 ? 1 : opacity;
}

QColor withOpacity(const QColor& base, double opacity) {
    QColor c = base.isValid() ? base : QColor(Qt::black);
    c.setAlphaF(float(clampedOpacity(opacity)));
    return c;
}

double clampedBoost(double boost) {
    if (std::isnan(boost) || boost <= 0) return 0;
    return boost > 1 ? 1 : boost;
}

namespace {
QColor white(double opacity) { return withOpacity(QColor(Qt::white), opacity); }
QColor black(double opacity) { return withOpacity(QColor(Qt::black), opacity); }
}  // namespace

QColor GlassContrast::text() const { return m_dark ? white(0.85) : black(0.72 + 0.22 * m_boost); }

QColor GlassContrast::secondaryText() const { return m_dark ? white(0.53) : black(0.45 + 0.27 * m_boost); }

QColor GlassContrast::fill() const { return m_dark ? white(0) : white(0.55); }

QColor GlassContrast::hairline() const { return m_dark ? white(0.63 * m_boost) : white(0.49 + 0.35 * m_boost); }

QColor GlassContrast::inset() const { return black(insetOpacity()); }

QColor GlassContrast::insetText() const { return white(0.72 + 0.28 * m_boost); }

QColor GlassContrast::insetSecondaryText() const { return white(0.45 + 0.25 * m_boost); }

}  // namespace orvia
