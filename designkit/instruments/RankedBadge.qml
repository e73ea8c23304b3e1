// A small status symbol after a ranked row's name, with its help as tooltip
// and accessibility name.
import QtQuick
import QtQuick.Controls
import Orvia.platform

SymbolImage {
    id: badge

    // The tooltip and accessibility name. Default empty.
    property string help: ""

    size: 10
    font.weight: Font.DemiBold
    Accessible.ignored: false
    Accessible.role: Accessible.Graphic
    Accessible.name: help

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && help.length > 0
    ToolTip.text: help
    ToolTip.delay: 600
}
