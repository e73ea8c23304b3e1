// The window surface the user chooses ("surface": 0 glass, 1 solid,
// 2 instrument) and what it asks of the window.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QWindow>

#include <array>
#include <optional>

namespace kelvaro::app {

// In QML `WindowSurfaceStyle` (the kit's theme has its own SurfaceStyle).
namespace SurfaceStyles {
Q_NAMESPACE
QML_NAMED_ELEMENT(WindowSurfaceStyle)
enum class SurfaceStyle { glass = 0, solid = 1, instrument = 2 };
Q_ENUM_NS(SurfaceStyle)
}  // namespace SurfaceStyles
using SurfaceStyle = SurfaceStyles::SurfaceStyle;

inline constexpr std::array<SurfaceStyle, 3> kAllSurfaceStyles = {SurfaceStyle::glass, SurfaceStyle::solid,
                                                                  SurfaceStyle::instrument};

// 0, 1 and 2; nothing for any other number.
std::optional<SurfaceStyle> surfaceStyleFromRaw(qint64 raw);
// The style a window shows for the stored number: glass unless 1 or 2.
SurfaceStyle surfaceStyleForStored(qint64 raw);
// "Glass", "Solid", "Instrument".
QString surfaceStyleTitle(SurfaceStyle style);

// What the surface paints behind a window's content. Glass is the window
// colour strongly tinted over a transparent window where the desktop
// composites, and that colour opaque where it does not; solid is the window
// colour; instrument the instruments' panel colour.
QColor surfaceFill(SurfaceStyle style, bool dark, bool compositing);
// The window's own colour: transparent only for glass over a compositor.
QColor surfaceWindowColor(SurfaceStyle style, bool dark, bool compositing);

// QML helpers for windows and the settings picker.
class WindowSurface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether a transparent window shows the desktop behind it (Wayland, or
    // an X11 screen with a compositing manager). Read once.
    Q_PROPERTY(bool compositing READ compositing CONSTANT FINAL)

public:
    using QObject::QObject;
    static bool compositing();
    // [{value, title}] in order.
    Q_INVOKABLE static QVariantList styles();
    Q_INVOKABLE static QColor fill(int style, bool dark) {
        return surfaceFill(surfaceStyleForStored(style), dark, compositing());
    }
    Q_INVOKABLE static QColor windowColor(int style, bool dark) {
        return surfaceWindowColor(surfaceStyleForStored(style), dark, compositing());
    }
    // Asks a KDE compositor to blur what lies behind the whole window (the
    // _KDE_NET_WM_BLUR_BEHIND_REGION hint), or takes the request back.
    // Does nothing off X11.
    Q_INVOKABLE static void setBlurBehind(QWindow* window, bool on);
};

}  // namespace kelvaro::app
