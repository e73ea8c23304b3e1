// Whether the desktop draws windows through a compositor, so a transparent
// window shows what lies behind it, and the blur-behind request for KWin.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QWindow>

class QQmlEngine;
class QJSEngine;

namespace kelvaro::app {

// Wayland always composites; on X11 a compositor owns the selection
// _NET_WM_CM_S<screen>. Other platforms (offscreen, minimal) do not.
bool desktopComposites();

// Asks KWin to blur what lies behind `window` (the whole window), or takes
// the request back. Does nothing off X11; other window managers ignore the
// property.
void requestBlurBehind(QWindow* window, bool on);

class DesktopCompositing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Checked once, when first asked.
    Q_PROPERTY(bool active READ isActive CONSTANT FINAL)

public:
    using QObject::QObject;
    static bool isActive();
    Q_INVOKABLE static void setBlurBehind(QWindow* window, bool on) { requestBlurBehind(window, on); }
};

}  // namespace kelvaro::app
