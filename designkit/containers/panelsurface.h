// The workspace panel surface: the layers of one panel's fill, chosen by the
// theme's surface settings and the panel's own style.
#pragma once

#include "themeenums.h"
#include "themeprofile.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvia {

namespace WorkspacePanelBases {
Q_NAMESPACE
QML_NAMED_ELEMENT(WorkspacePanelBase)
// Only under the standard surface: `System` leaves an untinted panel
// unfilled, `Material` always lays it on the ultra-thin material.
enum class WorkspacePanelBase { System, Material };
Q_ENUM_NS(WorkspacePanelBase)
}  // namespace WorkspacePanelBases
using WorkspacePanelBases::WorkspacePanelBase;

namespace panels {

// One layer, back to front: a material ("ultraThin", "regular") or a colour,
// at an opacity.
struct FillLayer {
    enum class Kind { Material, Color };
    Kind kind = Kind::Color;
    QString material;
    QColor color;
    double opacity = 1;
    friend bool operator==(const FillLayer&, const FillLayer&) = default;
};

struct FillInputs {
    SurfaceStyle surfaceStyle = SurfaceStyle::Standard;
    WorkspacePanelBase base = WorkspacePanelBase::System;
    PanelStyle style;
    double surfaceOpacity = 0.3;
    OrviaGlassVariant glassVariant = OrviaGlassVariant::Regular;
    QColor glassTint;  // invalid: none
    bool reduceTransparency = false;
    bool dark = false;
};

// The panel's base colour for the scheme.
QColor baseColor(bool dark);
// The tint layer's opacity for a panel opacity: (1 − o) × 0.5 + 0.45.
double tintOpacity(double panelOpacity);
// The fill then the tint layer. There is no platform glass here, so liquid
// glass always takes its material rows. An unreadable tint is no tint.
QList<FillLayer> fillLayers(const FillInputs& in);

}  // namespace panels

// The panel fill for QML: a list of { kind: "material"|"color", material,
// color, opacity }.
class PanelSurfaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PanelSurfaces(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QVariantList fillLayers(orvia::SurfaceStyles::SurfaceStyle surfaceStyle,
                                               orvia::WorkspacePanelBases::WorkspacePanelBase base,
                                               const orvia::PanelStyle& style, double surfaceOpacity,
                                               orvia::OrviaGlassVariants::OrviaGlassVariant glassVariant,
                                               const QColor& glassTint, bool reduceTransparency, bool dark);
    // A panel style for QML: tint text ("" for none) and opacity.
    Q_INVOKABLE static orvia::PanelStyle panelStyle(const QString& tintHex, double opacity);
};

}  // namespace orvia
