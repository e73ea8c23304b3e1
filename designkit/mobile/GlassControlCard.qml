pragma ComponentBehavior: Bound
// A bottom drawer over a full-bleed stage. Collapsed it is a glass bar (grab
// handle over the header) 8 points in from the container's sides and
// bottom; a tap on the bar, or a drag thrown up, springs it open to fill the
// container with the content scrolling under the bar, its corners growing
// from 26 to 42; a tap or a throw down springs it back. Lay it over the
// stage, filling the same container:
//   Item { Stage { anchors.fill: parent }
//          GlassControlCard { anchors.fill: parent
//              header: Component { CardHeader {} }   // reads `expanded`
//              content: Component { Settings {} } } }
// The header component may declare `property bool expanded`; the card keeps
// it current. The content is built only while the card is open (and while
// it fades out).
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: card

    // Builds the bar's header; default none.
    property Component header: null
    // Builds what shows under the bar when open; default none.
    property Component content: null
    // Whether the drawer is open; only the card's own gestures change it.
    readonly property bool expanded: drawer.open

    // 0 collapsed … 1 open, on the drawer spring; every dimension follows it.
    property real openness: expanded ? 1 : 0
    readonly property real inset: 8 * (1 - openness)
    readonly property real cornerRadius: 26 + 16 * openness
    readonly property real barBottom: 14 - 8 * openness
    readonly property real headerHeight: headerLoader.item ? (headerLoader.item as Item).implicitHeight : 0
    // Above the header 2 + 8 + 5 + 8, below it 14: 37 points plus the header.
    readonly property real collapsedHeight: 37 + headerHeight
    readonly property real barHeight: 23 + headerHeight + barBottom
    readonly property real glassHeight: collapsedHeight + (height - collapsedHeight) * openness

    Behavior on openness { MobileSpring { response: 0.5; dampingFraction: 0.86 } }

    // The drawer's one state: the drag and tap rules below change it.
    QtObject {
        id: drawer
        objectName: "drawerState"
        property bool open: false
        // Last drag sample: translation and velocity, points (down positive).
        property real translation: 0
        property real velocity: 0

        function toggle() { open = !open }
        function release() {
            open = MobileGlass.drawerAfterDrag(open, MobileGlass.predictedEnd(translation, velocity))
        }
    }

    Item {
        id: box
        objectName: "glass"
        x: card.inset
        y: card.height - card.inset - card.glassHeight
        width: card.width - 2 * card.inset
        height: card.glassHeight

        LiquidGlass {
            anchors.fill: parent
            radius: card.cornerRadius
        }

        // The open content, cut to the card's rounded shape.
        Item {
            id: clipLayer
            anchors.fill: parent
            // The glass inside lies on the card's pane.
            Environment.overrides: ({ glassBelow: true })
            clip: true
            visible: contentLoader.active
            opacity: card.openness
            layer.enabled: contentLoader.active && GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: RoundedClip { radius: card.cornerRadius }

            Flickable {
                id: scroller
                objectName: "scroller"
                y: card.barHeight
                width: parent.width
                height: Math.max(0, parent.height - card.barHeight)
                contentWidth: width
                contentHeight: (contentLoader.item ? (contentLoader.item as Item).implicitHeight : 0) + 24
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                Loader {
                    id: contentLoader
                    x: 16
                    width: scroller.width - 32
                    active: card.expanded || card.openness > 0.001
                    sourceComponent: card.content
                }
            }
        }

        Item {
            id: bar
            objectName: "bar"
            Environment.overrides: ({ glassBelow: true })
            width: parent.width
            height: card.barHeight

            Rectangle {
                objectName: "handle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 38
                height: 5
                radius: 2.5
                antialiasing: true
                color: Glass.opacity(card.ForegroundStyle.secondary, 0.5)
            }

            Loader {
                id: headerLoader
                x: 16
                y: 23
                width: bar.width - 32
                height: card.headerHeight
                sourceComponent: card.header
            }
            Binding {
                target: headerLoader.item
                property: "expanded"
                value: card.expanded
                when: headerLoader.item !== null && ("expanded" in headerLoader.item)
            }

            // Takes over from whatever the header's children grab; four
            // points of travel start it.
            DragHandler {
                id: dragger
                target: null
                dragThreshold: 4
                grabPermissions: PointerHandler.CanTakeOverFromItems
                                 | PointerHandler.CanTakeOverFromHandlersOfDifferentType
                                 | PointerHandler.ApprovesTakeOverByAnything
                // Sampled on every move from the press on, not only once the
                // drag has started: a quick flick may start the drag on its
                // last move, before any translation is reported. The release
                // adds no sample, so it keeps the last move's velocity (Qt's,
                // from the events' own timestamps).
                onCentroidChanged: {
                    drawer.translation = centroid.scenePosition.y - centroid.scenePressPosition.y
                    drawer.velocity = centroid.velocity.y
                }
                onActiveChanged: if (!active) drawer.release()
            }
            // A tap toggles; travel past the drag's threshold is no tap.
            TapHandler {
                dragThreshold: 4
                onTapped: drawer.toggle()
            }
        }
    }
}
