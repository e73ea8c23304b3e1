// One chat turn: avatar, header, the message (or the host's own content item),
// the assistant divider and the copy button, each as the style says. Takes
// the width its host gives it; the turn itself is at most the style's
// maxContentWidth wide and sits at the trailing edge only for a user turn in
// the sides layout.
//   ChatBubble { width: parent.width; role: ChatRole.Assistant; text: reply; style: Chat.agent }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.chat

Item {
    id: bubble

    // Default ChatRole.User.
    property int role: ChatRole.User
    // The message; what the copy button copies, also under `content`.
    property string text: ""
    // A date, or undefined (default) for none.
    property var time
    // Default Chat.agent.
    property chatBubbleStyle style: Chat.agent
    // function(text), called after every copy; default null.
    property var copyAction: null
    // Shown in place of the text, with no font or colour applied; default null.
    property Item content: null
    readonly property alias copied: confirmation.didAction

    readonly property bool user: role === ChatRole.User
    readonly property bool plain: user ? style.userPlain : style.assistantPlain
    readonly property bool dark: bubble.Environment.colorScheme === "dark"
    readonly property real padH: plain ? 0 : style.paddingH
    readonly property real padV: plain ? 0 : style.paddingV
    readonly property real avatarSpace: style.showAvatar ? style.avatarSize + (style.alignSides ? 8 : 12) : 0
    readonly property real rowWidth: Math.min(width, style.maxContentWidth)
    // The column holding header and bubble: the rest of the row in the row
    // layout; as wide as the content in the sides layout.
    readonly property real columnRoom: style.alignSides ? Math.max(0, rowWidth - avatarSpace - 16 - 8)
                                                        : Math.max(0, rowWidth - avatarSpace)
    readonly property real messageRoom: Math.max(0, columnRoom - 2 * padH)
    readonly property Item message: content ? content : messageText
    readonly property real messageWidth: content ? Math.min(content.implicitWidth, messageRoom)
                                                 : Math.min(Math.ceil(measure.implicitWidth) + 1, messageRoom)
    readonly property real columnWidth: style.alignSides
                                        ? Math.max(messageWidth + 2 * padH, header.visible ? header.implicitWidth : 0)
                                        : columnRoom
    readonly property real bubbleY: header.visible ? header.implicitHeight + (style.alignSides ? 4 : 6) : 0
    readonly property real columnHeight: bubbleY + message.height + 2 * padV
    readonly property real rowHeight: Math.max(columnHeight, style.showAvatar ? style.avatarSize
                                                                                + (avatarTopInset) : 0)
    readonly property real avatarTopInset: !style.alignSides && style.showHeader ? 2 : 0
    readonly property bool trailing: style.alignSides && user

    function resolved(c: styleColor): color {
        return Chat.resolve(c, bubble.dark, bubble.ForegroundStyle.primary, bubble.ForegroundStyle.secondary,
                            AppTheme.accent)
    }
    function copy() {
        confirmation.copy(bubble.text)
        const copied = bubble.copyAction
        if (copied) copied(bubble.text)
    }

    implicitWidth: style.maxContentWidth
    implicitHeight: rowHeight
    onContentChanged: if (content) content.parent = contentSlot
    Component.onCompleted: if (content) content.parent = contentSlot

    ToastCopyConfirmation {
        id: confirmation
    }
    // The text's natural width, for bubbles that hug it.
    Text {
        id: measure
        visible: false
        text: bubble.text
        textFormat: Text.PlainText
        font: messageText.font
    }
    Item {
        id: row
        objectName: "row"
        x: bubble.trailing ? bubble.width - width : 0
        width: bubble.rowWidth
        height: bubble.rowHeight

        Rectangle {
            id: avatar
            objectName: "avatar"
            visible: bubble.style.showAvatar
            readonly property color tint: bubble.resolved(bubble.user ? bubble.style.userAvatarTint
                                                                      : bubble.style.assistantAvatarTint)
            x: bubble.trailing ? row.width - width : 0
            y: bubble.style.alignSides ? row.height - height : bubble.avatarTopInset
            width: bubble.style.avatarSize
            height: width
            radius: width / 2
            color: Qt.rgba(tint.r, tint.g, tint.b, 0.15 * tint.a)
            SymbolImage {
                anchors.centerIn: parent
                name: bubble.user ? bubble.style.userAvatarIcon : bubble.style.assistantAvatarIcon
                size: 0.44 * bubble.style.avatarSize
                color: avatar.tint
            }
        }
        Item {
            id: column
            objectName: "column"
            x: bubble.trailing ? row.width - bubble.avatarSpace - width
                               : bubble.avatarSpace
            y: bubble.style.alignSides ? row.height - height : 0
            width: bubble.columnWidth
            height: bubble.columnHeight

            Row {
                id: header
                objectName: "header"
                visible: bubble.style.showHeader
                anchors.right: bubble.trailing ? parent.right : undefined
                spacing: 6
                Text {
                    objectName: "speaker"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Chat.speaker(bubble.role, bubble.style)
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.subheadline
                    font.weight: Font.DemiBold
                    color: bubble.ForegroundStyle.primary
                }
                Text {
                    objectName: "time"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: bubble.time instanceof Date && !isNaN(bubble.time.getTime())
                    text: visible ? bubble.time.toLocaleTimeString(Qt.locale(), Locale.ShortFormat) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.caption
                    color: Glass.opacity(bubble.ForegroundStyle.primary, 0.25)
                }
            }
            Rectangle {
                id: fill
                objectName: "fill"
                visible: !bubble.plain
                x: bubble.trailing ? parent.width - width : 0
                y: bubble.bubbleY
                width: bubble.messageWidth + 2 * bubble.padH
                height: bubble.message.height + 2 * bubble.padV
                radius: bubble.style.cornerRadius
                readonly property color base: bubble.resolved(bubble.user ? bubble.style.userFill
                                                                          : bubble.style.assistantFill)
                color: Qt.rgba(base.r, base.g, base.b,
                               base.a * (bubble.user ? bubble.style.userFillOpacity : bubble.style.assistantFillOpacity))
            }
            TextEdit {
                id: messageText
                objectName: "message"
                visible: !bubble.content
                x: fill.x + bubble.padH
                y: bubble.bubbleY + bubble.padV
                width: bubble.messageWidth
                text: bubble.text
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.pixelSize: Math.round(bubble.style.fontSize)
                color: bubble.resolved(bubble.user ? bubble.style.userText : bubble.style.assistantText)
                selectionColor: Glass.opacity(AppTheme.accent, 0.35)
                selectedTextColor: color
            }
            Item {
                id: contentSlot
                objectName: "contentSlot"
                x: fill.x + bubble.padH
                y: bubble.bubbleY + bubble.padV
                width: bubble.messageWidth
                height: bubble.content ? bubble.content.height : 0
            }
        }
        Rectangle {
            objectName: "divider"
            visible: !bubble.style.alignSides && !bubble.user && bubble.style.assistantDivider
            x: bubble.style.showAvatar ? bubble.style.avatarSize + 12 : 0
            y: row.height - height
            width: row.width - x
            height: 1
            color: AppTheme.separator
            opacity: 0.3
        }
        Item {
            id: copyButton
            objectName: "copyButton"
            visible: bubble.style.showCopy
            x: row.width - width - 2
            width: copySymbol.implicitWidth + 12
            height: copySymbol.implicitHeight + 12
            Accessible.role: Accessible.Button
            Accessible.name: confirmation.didAction ? qsTr("Copied") : qsTr("Copy message")
            Accessible.onPressAction: bubble.copy()

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.06)
            }
            SymbolImage {
                id: copySymbol
                objectName: "copySymbol"
                anchors.centerIn: parent
                name: confirmation.didAction ? "checkmark" : "doc.on.doc"
                size: TextStyles.caption
                font.weight: Font.DemiBold
                color: confirmation.didAction ? Containers.systemColor("green", bubble.dark)
                                              : bubble.ForegroundStyle.secondary
            }
            TapHandler {
                onTapped: bubble.copy()
            }
        }
    }
}
