#include "surfacestyle.h"

#include "appcolors.h"
#include "desktopcompositing.h"
#include "platformcolors.h"

#include <QVariantMap>

namespace kelvaro::app {

std::optional<SurfaceStyle> surfaceStyleFromRaw(qint64 raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return SurfaceStyle(raw);
}

SurfaceStyle surfaceStyleForStored(qint64 raw) { return surfaceStyleFromRaw(raw).value_or(SurfaceStyle::glass); }

QString surfaceStyleTitle(SurfaceStyle style) {
    switch (style) {
    case SurfaceStyle::glass: return QStringLiteral("Glass");
    case SurfaceStyle::solid: return QStringLiteral("Solid");
    case SurfaceStyle::instrument: return QStringLiteral("Instrument");
    }
    return QString();
}

bool WindowSurface::compositing() {
    static const bool value = desktopComposites();
    return value;
}

void WindowSurface::setBlurBehind(QWindow* window, bool on) { requestBlurBehind(window, on); }

QColor surfaceFill(SurfaceStyle style, bool dark, bool compositing) {
    switch (style) {
    case SurfaceStyle::glass: {
        QColor c = orvia::systemColor(orvia::SystemColor::WindowBackground, dark);
        if (compositing) c.setAlphaF(dark ? 0.78f : 0.82f);
        return c;
    }
    case SurfaceStyle::solid: return orvia::systemColor(orvia::SystemColor::WindowBackground, dark);
    case SurfaceStyle::instrument: return AppColors::instrumentPanel();
    }
    return QColor();
}

QColor surfaceWindowColor(SurfaceStyle style, bool dark, bool compositing) {
    if (style == SurfaceStyle::glass && compositing) return QColor(Qt::transparent);
    return surfaceFill(style, dark, false);
}

int WindowSurface::styleForStored(const QVariant& stored) {
    bool ok = false;
    const qint64 raw = stored.toLongLong(&ok);
    const int type = stored.metaType().id();
    const bool integral = ok && (type == QMetaType::LongLong || type == QMetaType::Int);
    return int(integral ? surfaceStyleForStored(raw) : SurfaceStyle::glass);
}

QVariantList WindowSurface::styles() {
    QVariantList out;
    for (const SurfaceStyle s : kAllSurfaceStyles)
        out << QVariantMap{{QStringLiteral("value"), int(s)}, {QStringLiteral("title"), surfaceStyleTitle(s)}};
    return out;
}

}  // namespace kelvaro::app
