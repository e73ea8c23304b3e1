// The toolbar sample: the trail ~ / work / app, back and up enabled, a
// Folder / Type / Size grouping and the style switch, each choice kept by
// the sample itself.
import QtQuick
import Orvia.instruments

Item {
    id: sample

    property string by: "Folder"
    property string mapStyle: "bubbles"

    width: 520
    height: 70

    SpaceMapToolbar {
        anchors.centerIn: parent
        trail: [{ id: 0, name: "~" }, { id: 1, name: "work" }, { id: 2, name: "app" }]
        canGoBack: true
        canGoUp: true
        grouping: sample.by
        groupings: ["Folder", "Type", "Size"]
        groupingHelp: "Group the map"
        upHelp: "Enclosing folder"
        mapStyle: sample.mapStyle
        onGroupingChosen: value => sample.by = value
        onMapStyleChosen: value => sample.mapStyle = value
    }
}
