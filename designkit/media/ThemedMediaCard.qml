// A gallery card for one piece of generated media: the thumbnail area by
// state (generating, failed, ready), the kind badge, an optional stamp, the
// selection checkbox (on hover or when selected), the title and a line of
// subtitle and relative time. Owns no data: the host passes the values and
// owns the selection; a click asks the host to open or to toggle.
//   ThemedMediaCard { kind: OrviaMediaKind.Video; title: "Harbour at dusk"; state: MediaCards.generating() }
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.containers
import Orvia.media

Item {
    id: card

    // Default OrviaMediaKind.Image.
    property int kind: OrviaMediaKind.Image
    property string title: ""
    // Text, or undefined (default) for none.
    property var subtitle
    // A date, or undefined (default) for none.
    property var timestamp
    // Default ready.
    property mediaCardState state: MediaCards.ready()
    // A mediaCardBadge, or null (default) for no stamp.
    property var badge: null
    // Default false.
    property bool isSelected: false
    // Fades the thumbnail (not its overlays or the texts); default false.
    property bool dimmed: false
    // Default 140.
    property real thumbnailHeight: 140
    // function() returning a QImage or null; default null.
    property var thumbnail: null
    // function(); default null (no checkbox).
    property var toggleSelectAction: null
    // function(); default null.
    property var openAction: null

    readonly property bool hovered: hover.hovered
    readonly property bool dark: card.Environment.colorScheme === "dark"
    readonly property glassWidgetStyle style: Glass.resolve(card.Environment.glassWidgetStyle,
                                                            card.ForegroundStyle.primary,
                                                            card.ForegroundStyle.secondary)
    readonly property color accent: MediaCards.presetAccent(dark)
    readonly property bool hasToggle: toggleSelectAction !== null && toggleSelectAction !== undefined
    readonly property bool hasOpen: openAction !== null && openAction !== undefined
    readonly property bool hasBadge: badge !== null && badge !== undefined
    readonly property alias thumbnailLoad: load

    // A click outside the checkbox; `ctrl` when the Control key is held.
    function click(ctrl: bool) {
        const action = MediaCards.clickAction(card.isSelected, ctrl, card.state.ready, card.hasOpen, card.hasToggle)
        const open = card.openAction
        if (action === MediaClickAction.Open) open()
        else if (action === MediaClickAction.ToggleSelect) card.toggle()
    }
    function toggle() {
        const run = card.toggleSelectAction
        if (card.hasToggle) run()
    }

    implicitWidth: 180
    implicitHeight: column.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.name: MediaCards.accessibilityLabel(card.kind, card.title)
    Accessible.description: MediaCards.accessibilityHint(card.state, card.hasOpen, card.hasToggle)
    Accessible.selected: card.isSelected
    Accessible.onPressAction: card.click(false)
    Accessible.onToggleAction: card.toggle()
    // The spoken value: state, stamp and subtitle.
    readonly property string accessibleValue: MediaCards.accessibilityValue(card.state, card.badge, card.subtitle)

    ThumbnailLoad {
        id: load
        identity: MediaCards.thumbnailIdentity(card.title, card.state)
        loader: card.thumbnail
    }
    Rectangle {
        objectName: "selectionFill"
        anchors.fill: parent
        radius: 10
        color: card.isSelected ? Glass.opacity(card.accent, 0.15) : "transparent"
        border.width: 2
        border.color: card.isSelected ? card.accent : "transparent"
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    HoverHandler {
        id: hover
    }
    MouseArea {
        objectName: "cardClick"
        anchors.fill: parent
        onClicked: mouse => card.click((mouse.modifiers & Qt.ControlModifier) !== 0)
    }
    Column {
        id: column
        x: 8
        y: 8
        width: card.width - 16
        spacing: 6

        Item {
            id: thumb
            objectName: "thumbnail"
            width: parent.width
            height: card.thumbnailHeight

            Item {
                id: thumbContent
                anchors.fill: parent
                opacity: card.dimmed ? 0.6 : 1
                Rectangle {
                    objectName: "placeholder"
                    visible: card.state.generating || (card.state.ready && !load.hasImage)
                    anchors.fill: parent
                    radius: 8
                    color: card.style.track
                    BusyIndicator {
                        objectName: "generatingIndicator"
                        visible: card.state.generating
                        running: visible
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        // The whole 20 points are the ring (the style pads it
                        // to 8), in the card's own scheme: the plain control
                        // takes the window's palette otherwise, a dark ring
                        // on a dark card.
                        padding: 0
                        palette.text: card.ForegroundStyle.secondary
                        palette.dark: card.ForegroundStyle.secondary
                    }
                    SymbolImage {
                        objectName: "kindSymbol"
                        visible: card.state.ready
                        anchors.centerIn: parent
                        name: MediaCards.kindSymbol(card.kind)
                        size: TextStyles.title
                        color: card.style.secondaryLabel
                    }
                }
                Rectangle {
                    objectName: "failure"
                    visible: card.state.failed
                    anchors.fill: parent
                    radius: 8
                    color: Glass.opacity(Containers.systemColor("red", card.dark), 0.1)
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        spacing: 4
                        SymbolImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "exclamationmark.triangle"
                            size: TextStyles.body
                            color: Containers.systemColor("red", card.dark)
                        }
                        Text {
                            objectName: "failureText"
                            width: parent.width
                            text: card.state.failureText
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: TextStyles.caption2
                            color: Containers.systemColor("red", card.dark)
                        }
                    }
                }
                PlatformImage {
                    objectName: "image"
                    visible: card.state.ready && load.hasImage
                    anchors.fill: parent
                    image: load.image
                    mode: "fill"
                    layer.enabled: visible
                    layer.effect: RoundedClip {
                        radius: 8
                    }
                }
            }
            MediaCardCheckbox {
                objectName: "checkbox"
                visible: card.hasToggle
                x: 6
                y: 6
                selected: card.isSelected
                accent: card.accent
                opacity: card.isSelected || card.hovered ? 1 : 0
                onClicked: card.toggle()
            }
            Rectangle {
                objectName: "kindBadge"
                x: thumb.width - width - 6
                y: 6
                width: kindGlyph.implicitWidth + 8
                height: kindGlyph.implicitHeight + 8
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.55)
                SymbolImage {
                    id: kindGlyph
                    anchors.centerIn: parent
                    name: MediaCards.kindSymbol(card.kind)
                    size: 10
                    font.weight: Font.DemiBold
                    color: "white"
                }
            }
            Rectangle {
                objectName: "stamp"
                visible: card.hasBadge
                x: thumb.width - width - 6
                y: thumb.height - height - 6
                width: stampRow.implicitWidth + 12
                height: stampRow.implicitHeight + 6
                radius: height / 2
                color: card.hasBadge ? card.badge.color : "transparent"
                Row {
                    id: stampRow
                    anchors.centerIn: parent
                    spacing: 3
                    SymbolImage {
                        visible: card.hasBadge && card.badge.icon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.hasBadge ? card.badge.icon : ""
                        size: 8
                        color: "white"
                    }
                    Text {
                        objectName: "stampText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.hasBadge ? card.badge.text : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.weight: Font.Medium
                        color: "white"
                    }
                }
            }
        }
        Text {
            objectName: "title"
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: TextStyles.caption
            color: card.style.secondaryLabel
        }
        Item {
            width: parent.width
            height: Math.max(subtitleText.implicitHeight, timeText.implicitHeight)
            Text {
                id: subtitleText
                objectName: "subtitle"
                visible: card.subtitle !== undefined && card.subtitle !== null
                width: Math.min(implicitWidth, parent.width - (timeText.visible ? timeText.implicitWidth + 4 : 0))
                text: visible ? String(card.subtitle) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "monospace"
                font.pixelSize: 9
                color: Glass.opacity(card.style.secondaryLabel, 0.75)
            }
            Text {
                id: timeText
                objectName: "timestamp"
                visible: card.timestamp instanceof Date && !isNaN(card.timestamp.getTime())
                anchors.right: parent.right
                text: visible ? MediaCards.relativeTime(card.timestamp, clock.now) : ""
                textFormat: Text.PlainText
                font.pixelSize: 9
                color: Glass.opacity(card.style.secondaryLabel, 0.75)
            }
        }
    }
    KitTimer {
        id: clock
        property date now: KitClock.now()
        interval: 30
        repeat: true
        running: timeText.visible
        onTriggered: clock.now = KitClock.now()
    }
}
