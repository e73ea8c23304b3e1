// The strip above a space map: back, up, the breadcrumb trail, an optional
// grouping switch and the bubbles/treemap switch. It keeps no choice: the
// caller owns the trail, the grouping and the style and gets the actions.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme

Row {
    id: toolbar

    // The crumbs, outermost first: { id, name }. Default none.
    property var trail: []
    // The trail shows its busy state. Default false.
    property bool loading: false
    property bool canGoBack: false
    property bool canGoUp: false
    // The grouping shown, or undefined (the default) for no grouping switch.
    property var grouping: undefined
    // The grouping options in order: values shown as their text, or
    // { value, label } objects. Default none.
    property var groupings: []
    // Hover help of the grouping switch. Default "Group the map".
    property string groupingHelp: "Group the map"
    // Hover help and accessibility name of the up button. Default
    // "Enclosing folder".
    property string upHelp: "Enclosing folder"
    // The map style shown: "bubbles" (default) or "treemap".
    property string mapStyle: "bubbles"

    signal back()
    signal up()
    signal crumb(var id)
    // A grouping or a style was chosen; the caller stores it.
    signal groupingChosen(var value)
    signal mapStyleChosen(string value)

    readonly property bool hasGrouping: grouping !== undefined && grouping !== null

    spacing: 8
    height: implicitHeight

    ToolButton {
        anchors.verticalCenter: parent.verticalCenter
        enabled: toolbar.canGoBack
        implicitWidth: 26
        implicitHeight: 24
        Accessible.name: "Back"
        ToolTip.visible: hovered
        ToolTip.text: "Back"
        ToolTip.delay: 600
        onClicked: toolbar.back()
        contentItem: SymbolImage { name: "chevron.left"; size: 15; opacity: parent.enabled ? 1 : 0.35 }
    }
    ToolButton {
        anchors.verticalCenter: parent.verticalCenter
        enabled: toolbar.canGoUp
        implicitWidth: 26
        implicitHeight: 24
        Accessible.name: toolbar.upHelp
        ToolTip.visible: hovered
        ToolTip.text: toolbar.upHelp
        ToolTip.delay: 600
        onClicked: toolbar.up()
        contentItem: SymbolImage { name: "arrow.up"; size: 15; opacity: parent.enabled ? 1 : 0.35 }
    }
    BreadcrumbTrail {
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        crumbs: toolbar.trail
        loading: toolbar.loading
        onSelected: id => toolbar.crumb(id)
    }
    SegmentedControl {
        anchors.verticalCenter: parent.verticalCenter
        visible: toolbar.hasGrouping
        title: "Group by"
        help: toolbar.groupingHelp
        segmentWidth: 60
        width: 60 * toolbar.groupings.length
        options: toolbar.groupings.map(g => typeof g === "object" ? { value: g.value, text: g.label }
                                                                  : { value: g, text: String(g) })
        current: toolbar.grouping
        onActivated: value => toolbar.groupingChosen(value)
    }
    SegmentedControl {
        anchors.verticalCenter: parent.verticalCenter
        title: "Map"
        segmentWidth: 40
        width: 80
        options: [
            { value: "bubbles", symbol: "circle.hexagongrid", help: "Bubbles" },
            { value: "treemap", symbol: "square.grid.3x3.square", help: "Treemap" },
        ]
        current: toolbar.mapStyle
        onActivated: value => toolbar.mapStyleChosen(value)
    }
}
