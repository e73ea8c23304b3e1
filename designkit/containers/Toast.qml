// A transient notification card: the kind's symbol and colour, a title, an
// optional message, an optional copy button (its confirmation shows for
// 1.5 s from the click) and a close button, on one of four surfaces.
//   Toast { toast: Toasts.make(ToastKind.Success, "Saved", "Quote Q-2026-014") }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers

Item {
    id: card

    // A toast object from `Toasts.make`; default none.
    property var toast: null
    // Default: the standard look.
    property toastStyle style
    // function(), run by the close button; default null (the button does nothing).
    property var closeAction: null

    readonly property bool dark: card.Environment.colorScheme === "dark"
    readonly property int kind: toast ? toast.kind : ToastKind.Info
    readonly property color toastColor: Toasts.toastColor(card.style, card.kind, card.dark)
    readonly property bool hasCopy: !!toast && toast.actionIcon !== undefined
    readonly property alias didAction: confirmation.didAction

    implicitWidth: style.maxWidth
    implicitHeight: content.implicitHeight + 2 * style.paddingV
    Accessible.role: Accessible.AlertMessage
    Accessible.name: toast ? toast.title : ""

    ToastCopyConfirmation {
        id: confirmation
    }
    SoftShape {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: card.style.cornerRadius
        blur: card.style.shadowRadius
        color: Glass.opacity("black", 0.2)
    }
    ToastSurfaceFill {
        anchors.fill: parent
        kind: card.style.surface
        radius: card.style.cornerRadius
        accent: card.toastColor
    }
    Item {
        // The rail: the leading 4 points of the card's own rounded shape.
        objectName: "rail"
        visible: card.style.showRail
        width: 4
        height: parent.height
        clip: true
        Rectangle {
            width: card.width
            height: card.height
            radius: card.style.cornerRadius
            color: card.toastColor
        }
    }
    Row {
        id: content
        x: card.style.paddingH
        y: card.style.paddingV
        width: parent.width - 2 * card.style.paddingH
        spacing: 12
        readonly property real trailingWidth: (copyButton.visible ? copyButton.width + 12 : 0)
                                              + (closeButton.visible ? closeButton.width + 12 : 0)
        SymbolImage {
            visible: card.style.showIcon
            anchors.verticalCenter: parent.verticalCenter
            name: Toasts.systemImage(card.kind)
            size: card.style.iconSize
            color: card.toastColor
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, content.width - content.trailingWidth - 20
                            - (card.style.showIcon ? card.style.iconSize + 12 : 0))
            spacing: 2
            Text {
                width: parent.width
                text: card.toast ? card.toast.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: TextStyles.callout
                font.weight: Font.DemiBold
                color: card.ForegroundStyle.primary
            }
            Text {
                width: parent.width
                visible: !!card.toast && card.toast.message !== undefined
                text: card.toast && card.toast.message !== undefined ? card.toast.message : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: TextStyles.caption
                color: card.ForegroundStyle.secondary
            }
        }
        Item {
            // The spacer of at least 8 points.
            width: 8
            height: 1
        }
        ToastIconButton {
            id: copyButton
            objectName: "copyButton"
            visible: card.hasCopy
            anchors.verticalCenter: parent.verticalCenter
            symbol: confirmation.didAction ? "checkmark" : (card.hasCopy ? card.toast.actionIcon : "")
            symbolSize: TextStyles.callout
            symbolColor: confirmation.didAction ? Toasts.confirmationGreen(card.dark) : card.toastColor
            Accessible.name: confirmation.didAction ? qsTr("Copied") : qsTr("Copy")
            onClicked: confirmation.copy(card.toast.actionCopies)
        }
        ToastIconButton {
            id: closeButton
            objectName: "closeButton"
            visible: card.style.showClose
            anchors.verticalCenter: parent.verticalCenter
            symbol: "xmark"
            symbolSize: TextStyles.caption
            symbolColor: card.ForegroundStyle.secondary
            Accessible.name: qsTr("Dismiss")
            onClicked: {
                const close = card.closeAction
                if (close) close()
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: card.style.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Glass.opacity("white", 0.12)
    }
    GlassShape {
        anchors.fill: parent
        visible: card.style.surface === ToastSurface.Floater
        radius: card.style.cornerRadius
        rimTop: Glass.opacity("white", 0.35)
        rimBottom: Glass.opacity("white", 0.05)
    }
}
