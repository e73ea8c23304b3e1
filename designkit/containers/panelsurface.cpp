#include "panelsurface.h"

#include "platformcolors.h"

namespace orvia {

namespace panels {

QColor baseColor(bool dark) {
    return dark ? QColor::fromRgbF(0.145f, 0.15f, 0.165f) : QColor::fromRgbF(0.937f, 0.937f, 0.914f);
}

double tintOpacity(double panelOpacity) { return (1 - panelOpacity) * 0.5 + 0.45; }

QList<FillLayer> fillLayers(const FillInputs& in) {
    using K = FillLayer::Kind;
    const auto material = [](const char* name, double opacity = 1) {
        return FillLayer{K::Material, QString::fromLatin1(name), QColor(), opacity};
    };
    const auto colour = [](const QColor& c, double opacity) { return FillLayer{K::Color, QString(), c, opacity}; };
    const std::optional<QColor> tint = in.style.tintColor();
    const QColor windowBackground = systemColor(SystemColor::WindowBackground, in.dark);
    const QColor base = baseColor(in.dark);

    QList<FillLayer> layers;
    switch (in.surfaceStyle) {
    case SurfaceStyle::Standard:
        if (in.base == WorkspacePanelBase::Material) {
            layers << material("ultraThin");
            if (!tint) layers << colour(windowBackground, 1 - in.style.opacity);
        } else if (tint) {
            layers << material("ultraThin");
        }
        break;
    case SurfaceStyle::LiquidGlass:
        if (in.reduceTransparency || in.glassVariant == OrviaGlassVariant::Identity) {
            layers << colour(base, 1) << material("regular", in.surfaceOpacity);
        } else {
            layers << colour(base, 1 - in.surfaceOpacity)
                   << material(in.glassVariant == OrviaGlassVariant::Clear ? "ultraThin" : "regular");
            if (in.glassTint.isValid()) layers << colour(in.glassTint, 0.18);
        }
        break;
    case SurfaceStyle::Frosted: layers << colour(base, 1 - in.surfaceOpacity) << material("regular"); break;
    case SurfaceStyle::UltraThin: layers << colour(base, 1 - in.surfaceOpacity) << material("ultraThin"); break;
    case SurfaceStyle::Solid:
        layers << colour(in.dark ? QColor(Qt::black) : QColor(Qt::white), 1) << colour(windowBackground, 1);
        break;
    }
    if (tint) layers << colour(*tint, tintOpacity(in.style.opacity));
    return layers;
}

}  // namespace panels

QVariantList PanelSurfaces::fillLayers(SurfaceStyle surfaceStyle, WorkspacePanelBase base, const PanelStyle& style,
                                       double surfaceOpacity, OrviaGlassVariant glassVariant, const QColor& glassTint,
                                       bool reduceTransparency, bool dark) {
    QVariantList out;
    for (const panels::FillLayer& layer : panels::fillLayers(
             {surfaceStyle, base, style, surfaceOpacity, glassVariant, glassTint, reduceTransparency, dark})) {
        out.append(QVariantMap{
            {QStringLiteral("kind"),
             layer.kind == panels::FillLayer::Kind::Material ? QStringLiteral("material") : QStringLiteral("color")},
            {QStringLiteral("material"), layer.material},
            {QStringLiteral("color"), layer.color},
            {QStringLiteral("opacity"), layer.opacity},
        });
    }
    return out;
}

PanelStyle PanelSurfaces::panelStyle(const QString& tintHex, double opacity) {
    return PanelStyle(tintHex.isEmpty() ? std::nullopt : std::optional<QString>(tintHex), opacity);
}

}  // namespace orvia
