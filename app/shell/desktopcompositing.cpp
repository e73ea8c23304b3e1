/*
 * Answers whether windows are composited, and sets or clears the blur-behind window property, by
 * talking to the X server directly through xcb. Both paths share the helpers below: the X11
 * connection taken from Qt's native interface, which is null on any other platform, and atom
 * lookup by name. The compositing answer is worked out once and cached by isActive.
 */
#include "desktopcompositing.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace kelvaro::app {

namespace {

xcb_connection_t* x11Connection() {
    // Only the xcb platform plugin has an X11 connection; on any other platform this is null, and
    // callers then return false or do nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    // A failed lookup gives XCB_ATOM_NONE, which callers test before use; the reply comes from
    // xcb's allocation and is freed here.
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
}

// The screen number of $DISPLAY (":0.1" gives 1).
int displayScreen() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // The dot is searched for only after the last colon, so dots in a host name do not count:
    // "host.lan:1" gives 0.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

}  // namespace

bool desktopComposites() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) return true;
    xcb_connection_t* c = x11Connection();
    if (!c) return false;
    const xcb_atom_t selection = atom(c, "_NET_WM_CM_S" + QByteArray::number(displayScreen()));
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    if (!reply) return false;
    // A window owning the selection means a compositor is running.
    const bool owned = reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

void requestBlurBehind(QWindow* window, bool on) {
    xcb_connection_t* c = window ? x11Connection() : nullptr;
    if (!c) return;
    const xcb_atom_t property = atom(c, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (property == XCB_ATOM_NONE) return;
    const auto id = xcb_window_t(window->winId());
    // An empty region asks for the whole window.
    if (on)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    else
        xcb_delete_property(c, id, property);
    xcb_flush(c);
}

bool DesktopCompositing::isActive() {
    static const bool active = desktopComposites();
    return active;
}

}  // namespace kelvaro::app
