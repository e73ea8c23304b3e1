// `GlassContrast`: the one number (a boost) from which glass derives its
// text, fill, hairline and inset colours, with the scheme it was made in.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvia {

// Opacity kept within 0…1 (NaN counts as 0). Glass formulas are a constant
// plus a multiple of the boost and may pass 1; an opacity above 1 draws as
// opaque, while QColor::fromRgbF would make such a colour invalid.
double clampedOpacity(double opacity);
// `base` with its alpha set to the clamped opacity.
QColor withOpacity(const QColor& base, double opacity);

// The boost clamped into 0…1; NaN and anything at or below 0 give 0.
double clampedBoost(double boost);

// The glass contract: `boost` 0 for a calm backdrop … 1 for a shouting one,
// `scheme` "dark" or "light" where the value was made. Role colours are
// computed on each read. The environment's default is boost 0.3 with the
// dark scheme, whatever the window's appearance.
class GlassContrast {
    Q_GADGET
    QML_VALUE_TYPE(glassContrast)
    Q_PROPERTY(double boost READ boost WRITE setBoost FINAL)
    Q_PROPERTY(QString scheme READ scheme WRITE setScheme FINAL)
    Q_PROPERTY(bool dark READ isDark STORED false FINAL)
    Q_PROPERTY(QColor text READ text STORED false FINAL)
    Q_PROPERTY(QColor secondaryText READ secondaryText STORED false FINAL)
    Q_PROPERTY(QColor fill READ fill STORED false FINAL)
    Q_PROPERTY(QColor hairline READ hairline STORED false FINAL)
    Q_PROPERTY(QColor inset READ inset STORED false FINAL)
    Q_PROPERTY(QColor insetText READ insetText STORED false FINAL)
    Q_PROPERTY(QColor insetSecondaryText READ insetSecondaryText STORED false FINAL)

public:
    static constexpr double defaultBoost = 0.3;

    GlassContrast() = default;
    GlassContrast(double boost, bool dark) : m_boost(clampedBoost(boost)), m_dark(dark) {}
    GlassContrast(double boost, const QString& scheme) : GlassContrast(boost, scheme == QLatin1String("dark")) {}
    // Boost 0.3, dark.
    static GlassContrast defaultValue() { return {}; }

    double boost() const { return m_boost; }
    // Every write clamps.
    void setBoost(double boost) { m_boost = clampedBoost(boost); }
    QString scheme() const { return m_dark ? QStringLiteral("dark") : QStringLiteral("light"); }
    void setScheme(const QString& scheme) { m_dark = scheme == QLatin1String("dark"); }
    bool isDark() const { return m_dark; }

    QColor text() const;
    QColor secondaryText() const;
    QColor fill() const;
    QColor hairline() const;
    QColor inset() const;
    QColor insetText() const;
    QColor insetSecondaryText() const;

    // The raw opacity of each role before clamping (the light inset passes 1
    // from boost 0.21 on), for tests and for readers that blend themselves.
    double textOpacity() const { return m_dark ? 0.85 : 0.72 + 0.22 * m_boost; }
    double insetOpacity() const { return m_dark ? 0.7 : 0.79 + m_boost; }

    friend bool operator==(const GlassContrast& a, const GlassContrast& b) {
        return a.m_boost == b.m_boost && a.m_dark == b.m_dark;
    }
    friend bool operator!=(const GlassContrast& a, const GlassContrast& b) { return !(a == b); }

private:
    double m_boost = defaultBoost;
    bool m_dark = true;
};

}  // namespace orvia

Q_DECLARE_METATYPE(orvia::GlassContrast)
