// The preview pane of one piece of media: a header with the title, the
// kind's symbol and a close button (also Escape), the media the host gives,
// an optional scrollable text, and a row of action pills beside Close. An
// action's notice flashes for 1.6 s after its handler ran. Has no window of
// its own: hosts present it, usually in a GlassModal, and remove it in
// `close`.
//   ThemedMediaLightbox { title: item.title; content: MediaImageFit { image: item.image }
//                         onClose: page.preview = null }
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.media

Item {
    id: lightbox

    property string title: ""
    // Default OrviaMediaKind.Image.
    property int kind: OrviaMediaKind.Image
    // The text under the media; undefined (default) or "" for none.
    property var text
    // Action objects { title, icon, prominent, notice (optional), handler },
    // in display order; default none.
    property var actions: []
    // The media, laid out in the media area; default null.
    property Item content: null

    signal close()

    readonly property bool dark: lightbox.Environment.colorScheme === "dark"
    readonly property glassWidgetStyle style: Glass.resolve(lightbox.Environment.glassWidgetStyle,
                                                            lightbox.ForegroundStyle.primary,
                                                            lightbox.ForegroundStyle.secondary)
    readonly property bool hasText: text !== undefined && text !== null && String(text) !== ""
    readonly property alias notice: flash.text

    function press(action: var) {
        action.handler()
        if (action.notice !== undefined && action.notice !== null) flash.flash(action.notice)
    }

    implicitWidth: 520
    implicitHeight: 520
    function place() {
        if (!lightbox.content) return
        lightbox.content.parent = mediaArea
        lightbox.content.anchors.fill = mediaArea
        lightbox.content.anchors.margins = 12
    }
    onContentChanged: place()
    Component.onCompleted: place()

    FlashNotice {
        id: flash
    }
    Shortcut {
        sequence: "Escape"
        onActivated: lightbox.close()
    }
    Column {
        width: lightbox.width
        height: lightbox.height

        Item {
            id: header
            width: parent.width
            height: Math.max(titleRow.implicitHeight, closeButton.implicitHeight) + 24
            Row {
                id: titleRow
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, closeButton.x - 20)
                spacing: 6
                SymbolImage {
                    objectName: "kindSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    name: MediaCards.kindSymbol(lightbox.kind)
                    size: TextStyles.headline
                    color: lightbox.style.label
                }
                Text {
                    objectName: "title"
                    anchors.verticalCenter: parent.verticalCenter
                    text: lightbox.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: TextStyles.headline
                    font.weight: Font.DemiBold
                    color: lightbox.style.label
                }
            }
            Item {
                id: closeButton
                objectName: "closeButton"
                x: parent.width - width - 12
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: closeGlyph.implicitWidth
                implicitHeight: closeGlyph.implicitHeight
                width: implicitWidth
                height: implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")
                Accessible.onPressAction: lightbox.close()
                ToolTip.visible: closeHover.hovered
                ToolTip.text: qsTr("Close (Esc)")
                SymbolImage {
                    id: closeGlyph
                    anchors.centerIn: parent
                    name: "xmark.circle.fill"
                    size: TextStyles.title2
                    color: lightbox.style.secondaryLabel
                }
                HoverHandler {
                    id: closeHover
                }
                TapHandler {
                    onTapped: lightbox.close()
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppTheme.separator }
        Item {
            id: mediaArea
            objectName: "mediaArea"
            width: parent.width
            height: Math.max(0, lightbox.height - header.height - bottomRow.height - 2
                             - (textArea.visible ? textArea.height + 1 : 0))
        }
        Rectangle { visible: lightbox.hasText; width: parent.width; height: 1; color: AppTheme.separator }
        ScrollView {
            id: textArea
            objectName: "textArea"
            visible: lightbox.hasText
            width: parent.width
            height: Math.min(160, promptText.implicitHeight + 24)
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            TextEdit {
                id: promptText
                x: 12
                y: 12
                width: textArea.width - 24
                text: lightbox.hasText ? String(lightbox.text) : ""
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.pixelSize: TextStyles.callout
                color: lightbox.style.secondaryLabel
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppTheme.separator }
        Item {
            id: bottomRow
            width: parent.width
            height: Math.max(pills.implicitHeight, closePill.implicitHeight) + 24
            Flickable {
                id: pillStrip
                objectName: "pills"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(pills.implicitWidth,
                                            closePill.x - 8 - x - (noticeLabel.visible ? noticeLabel.width + 8 : 0)))
                height: pills.implicitHeight
                contentWidth: pills.implicitWidth
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                Row {
                    id: pills
                    spacing: 8
                    Repeater {
                        model: lightbox.actions
                        delegate: MediaLightboxPill {
                            required property var modelData
                            required property int index
                            objectName: "pill-" + index
                            text: modelData.title
                            symbol: modelData.icon ?? ""
                            prominent: modelData.prominent === true
                            accent: MediaCards.presetAccent(lightbox.dark)
                            onClicked: lightbox.press(modelData)
                        }
                    }
                }
            }
            Row {
                id: noticeLabel
                objectName: "notice"
                visible: opacity > 0
                opacity: flash.text !== "" ? 1 : 0
                x: pillStrip.x + pillStrip.width + 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Behavior on opacity { NumberAnimation { duration: 200 } }
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.circle.fill"
                    size: TextStyles.caption
                    color: Containers.systemColor("green", lightbox.dark)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: flash.text
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font.pixelSize: TextStyles.caption
                    color: Containers.systemColor("green", lightbox.dark)
                }
            }
            MediaLightboxPill {
                id: closePill
                objectName: "closePill"
                x: parent.width - width - 12
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Close")
                onClicked: lightbox.close()
            }
        }
    }
}
