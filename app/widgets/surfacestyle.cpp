/*
 * Maps the stored surface number to a style, a title and the colours a window paints, and queries
 * the X server through xcb to detect a compositing manager and set the KDE blur hint. The
 * compositing answer is computed once and cached; fill and window colour take it as an argument.
 */
#include "surfacestyle.h"

#include <cstdlib>
#include <cstring>

#include "appcolors.h"
#include "platformcolors.h"

#include <QGuiApplication>
#include <QWindow>
#include <QVariantMap>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace kelvaro::app {

namespace {

xcb_connection_t* x11Connection() {
    // Null off the xcb platform or before a QGuiApplication exists; every caller then does
    // nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// With onlyIfExists set, the server answers NONE for a name not yet interned instead of creating
// it; xcb allocates the reply, so it is freed here.
xcb_atom_t atomNamed(xcb_connection_t* c, const QByteArray& name, bool onlyIfExists) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists, quint16(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    ::free(reply);
    return atom;
}

}  // namespace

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
    // Computed on the first call and kept for the life of the process, so a compositor started
    // later is not seen.
    static const bool value = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform.startsWith(QLatin1String("wayland"))) return true;
        if (platform != QLatin1String("xcb")) return false;
        // On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>.
        xcb_connection_t* c = x11Connection();
        if (!c) return false;
        int screen = 0;
        const char* display = ::getenv("DISPLAY");
        // The screen is the number after the last dot of DISPLAY: ":0.1" gives 1, while ":0" or an
        // unset DISPLAY keeps 0.
        if (const char* dot = display ? ::strrchr(display, '.') : nullptr) screen = ::atoi(dot + 1);
        const xcb_atom_t selection = atomNamed(c, "_NET_WM_CM_S" + QByteArray::number(screen), true);
        if (selection == XCB_ATOM_NONE) return false;
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection),
                                                                               nullptr);
        const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
        ::free(owner);
        return owned;
    }();
    return value;
}

void WindowSurface::setBlurBehind(QWindow* window, bool on) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window) return;
    // Created if missing, so the hint can be set before any compositor has interned it.
    const xcb_atom_t atom = atomNamed(c, QByteArrayLiteral("_KDE_NET_WM_BLUR_BEHIND_REGION"), false);
    if (atom == XCB_ATOM_NONE) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // An empty region asks for the whole window.
    if (on) xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    else xcb_delete_property(c, id, atom);
    // Flushed so the request leaves xcb's output buffer now.
    xcb_flush(c);
}

QColor surfaceFill(SurfaceStyle style, bool dark, bool compositing) {
    switch (style) {
    case SurfaceStyle::glass: {
        QColor c = orvia::systemColor(orvia::SystemColor::WindowBackground, dark);
        // Glass over a compositor lets the desktop show through: 78 % opaque in dark mode, 82 % in
        // light.
        if (compositing) c.setAlphaF(dark ? 0.78f : 0.82f);
        return c;
    }
    case SurfaceStyle::solid: return orvia::systemColor(orvia::SystemColor::WindowBackground, dark);
    case SurfaceStyle::instrument: return AppColors::instrumentPanel();
    }
    return QColor();
}

QColor surfaceWindowColor(SurfaceStyle style, bool dark, bool compositing) {
    // Only this case makes the window clear; all others get the opaque fill, since compositing is
    // passed as false.
    if (style == SurfaceStyle::glass && compositing) return QColor(Qt::transparent);
    return surfaceFill(style, dark, false);
}

QVariantList WindowSurface::styles() {
    QVariantList out;
    for (const SurfaceStyle s : kAllSurfaceStyles)
        out << QVariantMap{{QStringLiteral("value"), int(s)}, {QStringLiteral("title"), surfaceStyleTitle(s)}};
    return out;
}

}  // namespace kelvaro::app
