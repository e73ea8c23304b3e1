// The in-window glass modal (glassModal), laid over the host it presents on
// (anchors.fill: host): a scrim (black at 0.45) and the glass card, which
// fade in (the card from a scale of 0.94) on the presentation spring.
// Present with `presented: true` or by giving `item` a value (the content
// reads it as `modal.shownItem`); a click on the scrim or Esc resets that and
// then emits `dismissed`; the host closing it itself emits nothing.
// Presenting moves keyboard focus into the card, and dismissal gives it back.
//   GlassModal { id: modal; anchors.fill: parent; maxWidth: 320
//                content: Component { Label { text: "Hello" } } }
import QtQuick
import Orvia.platform
import Orvia.glass

FocusScope {
    id: modal

    // Boolean form; default false.
    property bool presented: false
    // Item form: any value presents, null or undefined hides. Default null.
    property var item: null
    // The greatest card width; default 720.
    property real maxWidth: 720
    // What the card holds.
    property Component content: null
    // The item the content shows: during the exit, the last one.
    readonly property var shownItem: d.lastItem
    readonly property bool shown: presented || (item !== null && item !== undefined)
    readonly property real offeredWidth: Glass.modalOfferedWidth(maxWidth, width)
    readonly property bool animating: chrome.opacity > 0 && chrome.opacity < 1

    // After a click on the scrim or Esc, once the binding is reset.
    signal dismissed()

    function dismiss() {
        if (item !== null && item !== undefined)
            item = null
        else
            presented = false
        dismissed()
    }

    onItemChanged: if (item !== null && item !== undefined) d.lastItem = item
    onShownChanged: {
        if (shown) {
            d.lastFocus = Window.activeFocusItem
            card.forceActiveFocus()
        } else if (d.lastFocus) {
            d.lastFocus.forceActiveFocus()
            d.lastFocus = null
        }
    }

    QtObject {
        id: d
        property var lastItem: null
        property Item lastFocus: null
    }

    Item {
        id: chrome
        objectName: "chrome"
        anchors.fill: parent
        opacity: modal.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: Motion.springDuration(0.32, 0.86)
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Motion.springCurve(0.32, 0.86)
            }
        }

        Rectangle {
            objectName: "scrim"
            anchors.fill: parent
            color: Glass.opacity("black", 0.45)
            MouseArea {
                anchors.fill: parent
                enabled: modal.shown
                onClicked: modal.dismiss()
            }
        }

        FocusScope {
            id: card
            objectName: "card"
            anchors.centerIn: parent
            width: Math.min(modal.offeredWidth, body.implicitWidth)
            height: Math.min(modal.height - 64, body.implicitHeight)
            scale: modal.shown ? 1 : 0.94
            Behavior on scale {
                NumberAnimation {
                    duration: Motion.springDuration(0.32, 0.86)
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.springCurve(0.32, 0.86)
                }
            }
            Keys.onEscapePressed: event => {
                if (modal.shown) modal.dismiss()
                event.accepted = true
            }

            // Clicks on the card stay on the card.
            MouseArea {
                anchors.fill: parent
                enabled: modal.shown
            }

            GlassModalCard {
                id: body
                anchors.fill: parent
                Loader {
                    sourceComponent: modal.shown || chrome.visible ? modal.content : null
                    focus: true
                }
            }
        }
    }
}
