// The toast presenter over a host: one toast slot at an anchor, 20 points
// from the host's edges. Setting `toast` shows it with the transition; the
// presenter sets it back to null on the close button, a swipe past 30
// points up or down (40 sideways) or when its time on screen runs out. A
// toast with a new id replaces the shown one in place with a full time of
// its own.
//   Item { ToastOverlay { id: toasts; anchors.fill: parent; anchor: ToastAnchor.TopTrailing } }
//   toasts.toast = Toasts.make(ToastKind.Error, "Upload failed", undefined, "doc.on.doc", log)
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.containers

Item {
    id: overlay

    // The shown toast (from `Toasts.make`) or null (default).
    property alias toast: presenter.toast
    // Default: the standard look.
    property toastStyle style
    // Default ToastAnchor.Top.
    property int anchor: ToastAnchor.Top
    // Default ToastTransition.Pop.
    property int transition: ToastTransition.Pop
    // Seconds a toast stays on screen (the presenter's `onScreen`, which QML
    // would read as a handler here); default 2.5.
    property alias secondsOnScreen: presenter.onScreen
    // Default true.
    property alias autoDismiss: presenter.autoDismiss
    // The spring of every change of the shown toast; defaults response 0.45 s,
    // damping fraction 0.72.
    property real springResponse: 0.45
    property real springDamping: 0.72

    readonly property ToastPresenter presenterItem: presenter
    readonly property Toast cardItem: card
    readonly property bool presented: presenter.shownId !== ""
    // What the card shows; kept while it leaves.
    property var shownToast: null

    ToastPresenter {
        id: presenter
        onToastChanged: if (presenter.toast) overlay.shownToast = presenter.toast
    }
    onVisibleChanged: if (!visible) presenter.hostHidden()
    Component.onDestruction: presenter.hostHidden()

    Item {
        id: slot
        anchors.fill: parent
        anchors.margins: 20

        Toast {
            id: card
            // 0 off screen, 1 shown.
            property real progress: overlay.presented ? 1 : 0
            readonly property string edge: Toasts.slideEdge(overlay.anchor)
            readonly property bool trailing: overlay.anchor === ToastAnchor.TopTrailing
                                             || overlay.anchor === ToastAnchor.BottomTrailing
            readonly property real hidden: 1 - progress

            toast: overlay.shownToast
            style: overlay.style
            closeAction: () => presenter.dismiss()
            width: Math.min(overlay.style.maxWidth, slot.width)
            x: trailing ? slot.width - width : (slot.width - width) / 2
            y: overlay.anchor === ToastAnchor.Top || overlay.anchor === ToastAnchor.TopTrailing ? 0
               : overlay.anchor === ToastAnchor.Center ? (slot.height - height) / 2 : slot.height - height
            visible: progress > 0.001 && overlay.shownToast !== null
            opacity: progress
            scale: overlay.transition === ToastTransition.Scale ? 0.85 + 0.15 * progress
                   : overlay.transition === ToastTransition.Pop ? 0.6 + 0.4 * progress : 1
            layer.enabled: overlay.transition === ToastTransition.Blur && hidden > 0.001
            layer.effect: ToastBlur {
                radius: 16 * card.hidden
            }
            transform: [
                Translate {
                    x: overlay.transition === ToastTransition.Slide && card.edge === "trailing"
                       ? card.hidden * (slot.width - card.x + 20) : 0
                    y: overlay.transition !== ToastTransition.Slide ? 0
                       : card.edge === "top" ? -card.hidden * (card.y + card.height + 20)
                       : card.edge === "bottom" ? card.hidden * (slot.height - card.y + 20) : 0
                },
                Matrix4x4 {
                    // About the centre's x axis, perspective 0.5.
                    matrix: {
                        if (overlay.transition !== ToastTransition.Flip) return Qt.matrix4x4()
                        const a = card.hidden * Math.PI / 2
                        const cy = card.height / 2
                        const d = Math.max(1, card.width, card.height) / 0.5
                        const c = Math.cos(a), s = Math.sin(a)
                        const down = Qt.matrix4x4(1, 0, 0, 0, 0, 1, 0, -cy, 0, 0, 1, 0, 0, 0, 0, 1)
                        const rotate = Qt.matrix4x4(1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1)
                        const project = Qt.matrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1 / d, 1)
                        const up = Qt.matrix4x4(1, 0, 0, 0, 0, 1, 0, cy, 0, 0, 1, 0, 0, 0, 0, 1)
                        return up.times(project.times(rotate.times(down)))
                    }
                }
            ]
            Behavior on progress {
                NumberAnimation {
                    duration: Motion.springDuration(overlay.springResponse, overlay.springDamping)
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.springCurve(overlay.springResponse, overlay.springDamping)
                }
            }
            Behavior on height {
                enabled: overlay.presented
                NumberAnimation {
                    duration: Motion.springDuration(overlay.springResponse, overlay.springDamping)
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.springCurve(overlay.springResponse, overlay.springDamping)
                }
            }
            DragHandler {
                target: null
                dragThreshold: 10
                onActiveChanged: if (!active) presenter.swipeEnded(translation.x, translation.y)
            }
        }
    }
}
