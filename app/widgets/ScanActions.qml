// The "Rescan" and "New Scan" chips of a results toolbar.
import QtQuick

Row {
    id: actions

    // Both chips show only their symbols. Default false.
    property bool compact: false
    // Both chips cannot be pressed. Default false.
    property bool disabled: false
    // The Rescan chip's tooltip, from the screen ("Scan the same folders again").
    property string rescanHelp: ""

    signal rescan()
    signal newScan()

    spacing: 10
    enabled: !disabled

    Chip {
        anchors.verticalCenter: parent.verticalCenter
        text: "Rescan"
        symbol: "arrow.clockwise"
        compact: actions.compact
        help: actions.compact ? "Rescan: " + actions.rescanHelp : actions.rescanHelp
        onClicked: actions.rescan()
    }
    Chip {
        anchors.verticalCenter: parent.verticalCenter
        text: "New Scan"
        symbol: "plus"
        compact: actions.compact
        help: actions.compact ? "New Scan: choose other folders or options" : "Choose other folders or options"
        onClicked: actions.newScan()
    }
}
