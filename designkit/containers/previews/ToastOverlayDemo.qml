// The presenter's catalogue demo: one button per kind at the bottom; each
// click shows "<Kind> #n" at the top, popping in, for 2.5 s.
pragma ComponentBehavior: Bound
import QtQuick
import Orvia.platform
import Orvia.glass
import Orvia.containers

Item {
    id: demo

    // Toasts shown so far.
    property int n: 0
    readonly property ToastOverlay overlayItem: overlay

    function show(kind: int) {
        demo.n += 1
        overlay.toast = Toasts.make(kind, Toasts.demoTitle(kind, demo.n), "Presented by toastOverlay")
    }

    implicitWidth: 520
    implicitHeight: 220

    // The buttons sit on a capsule of the scheme's window colour: their
    // bordered titles are drawn in the accent, which the catalogue's blue
    // backdrop (and glass tinted by it) would swallow.
    Rectangle {
        anchors.fill: buttons
        anchors.margins: -6
        radius: height / 2
        color: demo.Environment.colorScheme === "dark" ? "#1E1E1E" : "#F5F5F7"
    }
    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        spacing: 8
        Repeater {
            model: [ToastKind.Info, ToastKind.Success, ToastKind.Warning, ToastKind.Error]
            delegate: OrviaButton {
                required property int modelData
                objectName: "kind-" + modelData
                kind: "bordered"
                size: "small"
                text: Toasts.kindTitle(modelData)
                onClicked: demo.show(modelData)
            }
        }
    }
    ToastOverlay {
        id: overlay
        anchors.fill: parent
        anchor: ToastAnchor.Top
        transition: ToastTransition.Pop
        secondsOnScreen: 2.5
        autoDismiss: true
    }
}
