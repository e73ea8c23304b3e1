// Makes a region of the studio's miniature a click target for one studio
// target: a ring (solid when selected, dashed while hovered), the target's
// title as a badge while hovered and not selected, hover and click through
// the whole rectangle, and an "Edit …" accessibility action. Hotspots nest;
// a click goes to the innermost one under the pointer. Disabled, the region
// is plain content: no ring, badge, hover or click.
//   StudioHotspot { studio: studioModel; target: StudioTarget.Main; Panel { anchors.fill: parent } }
import QtQuick
import QtQuick.Shapes
import Orvia.platform
import Orvia.theme
import Orvia.studio

Item {
    id: hotspot

    default property alias content: holder.data
    // The studio's state; required.
    property ThemeStudioModel studio
    // The region's target; default StudioTarget.App.
    property int target: StudioTarget.App
    // Whether the region is editable; default true.
    property bool active: true
    // Whether the click area lies over the content, so controls shown in the
    // region never react (the sample buttons); default false.
    property bool covers: false

    readonly property var info: StudioValues.targetInfo(hotspot.target)
    readonly property bool isSelected: hotspot.active && hotspot.studio !== null
                                       && hotspot.studio.selected === hotspot.target
    readonly property bool isHovered: hotspot.active && hotspot.studio !== null
                                      && hotspot.studio.hovered === hotspot.target
    readonly property color tint: AppTheme.accent

    Accessible.role: hotspot.active ? Accessible.Grouping : Accessible.NoRole
    Accessible.name: hotspot.info.title
    Accessible.description: hotspot.active ? qsTr("Edit %1").arg(hotspot.info.title) : ""
    Accessible.onPressAction: {
        if (hotspot.active) hotspot.studio.selected = hotspot.target
    }

    MouseArea {
        id: area
        objectName: "hotspotArea"
        anchors.fill: parent
        z: hotspot.covers ? 2 : 0
        enabled: hotspot.active
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onEntered: hotspot.studio.hoverEnter(hotspot.target)
        onExited: hotspot.studio.hoverLeave(hotspot.target)
        onClicked: hotspot.studio.selected = hotspot.target
    }
    Item {
        id: holder
        anchors.fill: parent
        z: 1
    }
    Shape {
        id: ring
        objectName: "hotspotRing"
        anchors.fill: parent
        z: 3
        visible: hotspot.active
        opacity: hotspot.isSelected || hotspot.isHovered ? 1 : 0
        layer.enabled: true
        layer.samples: 4
        readonly property real line: hotspot.isSelected ? 2 : 1
        readonly property real inset: line / 2
        readonly property real r: Math.min(12, Math.max(0, (width - line) / 2), Math.max(0, (height - line) / 2))
        ShapePath {
            strokeColor: hotspot.tint
            strokeWidth: ring.line
            fillColor: "transparent"
            strokeStyle: hotspot.isSelected ? ShapePath.SolidLine : ShapePath.DashLine
            dashPattern: [4, 3]
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            dashOffset: 0
            startX: ring.inset + ring.r
            startY: ring.inset
            PathLine { x: ring.width - ring.inset - ring.r; y: ring.inset }
            PathArc { x: ring.width - ring.inset; y: ring.inset + ring.r; radiusX: ring.r; radiusY: ring.r }
            PathLine { x: ring.width - ring.inset; y: ring.height - ring.inset - ring.r }
            PathArc { x: ring.width - ring.inset - ring.r; y: ring.height - ring.inset; radiusX: ring.r; radiusY: ring.r }
            PathLine { x: ring.inset + ring.r; y: ring.height - ring.inset }
            PathArc { x: ring.inset; y: ring.height - ring.inset - ring.r; radiusX: ring.r; radiusY: ring.r }
            PathLine { x: ring.inset; y: ring.inset + ring.r }
            PathArc { x: ring.inset + ring.r; y: ring.inset; radiusX: ring.r; radiusY: ring.r }
        }
    }
    Rectangle {
        objectName: "hotspotBadge"
        z: 4
        visible: hotspot.isHovered && !hotspot.isSelected
        x: 6
        y: 6
        width: badgeText.implicitWidth + 12
        height: badgeText.implicitHeight + 4
        radius: height / 2
        color: hotspot.tint
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: hotspot.info.title
            color: "white"
            font.pixelSize: TextStyles.caption2
            font.weight: Font.DemiBold
        }
    }
}
