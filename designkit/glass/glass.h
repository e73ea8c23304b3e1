// `Glass`: the glass family's values and numbers for QML, and the
// environment defaults of `glassContrast` and `glassWidgetStyle`.
#pragma once

#include "glasscontrast.h"
#include "glassmetrics.h"
#include "glasswidgetstyle.h"
#include "themeenums.h"

#include <QObject>
#include <QPointF>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
// The type registration of its QQuickItem* arguments needs the whole class.
Q_MOC_INCLUDE(<QQuickItem>)

#include <limits>

namespace orvia {

// Reads of the environment values with their defaults: where nothing wrote
// `glassContrast` it is boost 0.3 in the dark scheme; where nothing wrote
// `glassWidgetStyle` it is the opaque-panel style.
GlassContrast contrastFromValue(const QVariant& value);
GlassWidgetStyle widgetStyleFromValue(const QVariant& value);

class Environment;

// Attached to any item as `GlassBoost`: `GlassBoost.boost: 0.6` writes a
// `GlassContrast` of that boost (clamped; not a number counts as 0) and of
// the colour scheme in force at the item into `Environment.glassContrast`,
// for the item and everything inside it; a nearer writer wins. Kept current
// when the item's scheme changes.
class GlassBoost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GlassBoost is an attached property")
    QML_ATTACHED(orvia::GlassBoost)
    // Default: not written (NaN).
    Q_PROPERTY(double boost READ boost WRITE setBoost NOTIFY boostChanged FINAL)

public:
    explicit GlassBoost(QObject* target);
    static GlassBoost* qmlAttachedProperties(QObject* target) { return new GlassBoost(target); }

    double boost() const { return m_boost; }
    void setBoost(double boost);

signals:
    void boostChanged();

private:
    void publish();

    Environment* m_environment = nullptr;
    double m_boost = std::numeric_limits<double>::quiet_NaN();
    bool m_written = false;
};

// Attached to any item as `GlassContainer`: `GlassContainer.cornerRadius: 34`
// makes the item the container shape (a rounded rectangle of that radius
// over the item's own rectangle) for the concentric floaters and wells
// inside it; it draws nothing. A nearer container wins. The slab is one.
// The value written is `Environment.glassContainer`: {radius, item}.
class GlassContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GlassContainer is an attached property")
    QML_ATTACHED(orvia::GlassContainer)
    // Default: not written (NaN).
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged FINAL)

public:
    explicit GlassContainer(QObject* target);
    static GlassContainer* qmlAttachedProperties(QObject* target) { return new GlassContainer(target); }

    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double radius);

signals:
    void cornerRadiusChanged();

private:
    QObject* m_target = nullptr;
    Environment* m_environment = nullptr;
    double m_radius = std::numeric_limits<double>::quiet_NaN();
};

class Glass : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvia::GlassContrast defaultContrast READ defaultContrast CONSTANT FINAL)
    Q_PROPERTY(orvia::GlassWidgetStyle system READ system CONSTANT FINAL)
    Q_PROPERTY(bool platformHasGlass READ platformHasGlass CONSTANT FINAL)

public:
    explicit Glass(QObject* parent = nullptr) : QObject(parent) {}

    static GlassContrast defaultContrast() { return GlassContrast::defaultValue(); }
    static GlassWidgetStyle system() { return GlassWidgetStyle::system(); }
    static bool platformHasGlass();

    // `GlassContrast(boost:scheme:)`; scheme "dark" or anything else (light).
    Q_INVOKABLE static orvia::GlassContrast contrast(double boost, const QString& scheme);
    // The themed button's stored kind, size and radius as it takes them.
    Q_INVOKABLE static QString themedButtonKind(const QString& stored) { return glass::themedButtonKind(stored); }
    Q_INVOKABLE static QString themedButtonSize(const QString& stored) { return glass::themedButtonSize(stored); }
    Q_INVOKABLE static double themedButtonRadius(double stored) { return glass::themedButtonRadius(stored); }
    // The environment values as read (undefined gives the default).
    Q_INVOKABLE static orvia::GlassContrast contrastOf(const QVariant& value);
    Q_INVOKABLE static orvia::GlassWidgetStyle styleOf(const QVariant& value);
    Q_INVOKABLE static orvia::GlassWidgetStyle onGlass(const orvia::GlassContrast& contrast);
    Q_INVOKABLE static orvia::GlassWidgetStyle onInset(const orvia::GlassContrast& contrast);
    // The style's colours at an item: adaptive ones from its text colours.
    Q_INVOKABLE static orvia::GlassWidgetStyle resolve(const QVariant& style, const QColor& primary,
                                                       const QColor& secondary);

    // One opacity helper: `color` at `opacity` clamped to 0…1.
    Q_INVOKABLE static QColor opacity(const QColor& color, double opacity);

    // The verb: the material kind ("regular", "ultraThin") and the frost tint.
    Q_INVOKABLE static QString materialKind(orvia::OrviaGlassVariants::OrviaGlassVariant variant);
    Q_INVOKABLE static QColor frostTint(orvia::OrviaGlassVariants::OrviaGlassVariant variant, const QColor& tint);
    Q_INVOKABLE static bool usesPlatformGlass(orvia::OrviaGlassVariants::OrviaGlassVariant variant,
                                              bool reduceTransparency);

    // The colour of the theme's single accent choice (not the per-scheme
    // pair): the kit buttons' default tint.
    Q_INVOKABLE static QColor accentColor(bool dark);
    // The accent presets but the system one, in order: [{title, color, ink}].
    Q_INVOKABLE static QVariantList accentSwatches(bool dark);
    // A kit button role's colour ("neutral", "primary", "confirm",
    // "destructive", "warning"; anything else: `tint`).
    Q_INVOKABLE static QColor roleColor(const QString& role, const QColor& tint, bool dark);

    Q_INVOKABLE static double tileFillOpacity(double boost, bool hovering);
    Q_INVOKABLE static double floaterFillOpacity(bool dark);
    Q_INVOKABLE static double wellFillOpacity(bool dark, double boost);
    // The corner radius of a concentric shape at `item` inside the container
    // shape `container` (the `Environment.glassContainer` value): the
    // container's radius less the item's nearest margin to its edges;
    // `fallback` without a container.
    Q_INVOKABLE static double concentricRadius(const QVariant& container, QQuickItem* item, double fallback);

    // Kit buttons at the theme's scale; size texts as stored ("small", …).
    Q_INVOKABLE static double buttonHorizontalPadding(const QString& size, double base, double ratio);
    Q_INVOKABLE static double buttonVerticalPadding(const QString& size, double base, double ratio);
    Q_INVOKABLE static double buttonCornerRadius(const QString& size, double base, double ratio);
    Q_INVOKABLE static double scaleStep(double n, double base, double ratio);

    Q_INVOKABLE static double glintBandWidth(double width);
    Q_INVOKABLE static double glintPhase(double referenceSeconds, double period);
    Q_INVOKABLE static double glintOffset(double width, double phase);

    Q_INVOKABLE static double cardPadding(double base, double ratio);
    Q_INVOKABLE static double cardCornerRadius(double base, double ratio);

    Q_INVOKABLE static double photoHeaderHeight(double height);
    Q_INVOKABLE static double photoHeaderMeltStart(double meltStart);
    // [transparentAt, opaqueAt] of melt pass 0…2.
    Q_INVOKABLE static QVariantList meltPassStops(double meltStart, int index);
    Q_INVOKABLE static double modalOfferedWidth(double maxWidth, double hostWidth);
};

}  // namespace orvia
