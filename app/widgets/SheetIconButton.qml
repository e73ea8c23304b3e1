// A borderless icon button of a list sheet's row, with its help text.
import QtQuick
import QtQuick.Controls
import Orvia.platform
import Orvia.theme

AbstractButton {
    id: button

    property string symbol: ""
    property string help: ""
    property color ink: ForegroundStyle.primary

    implicitWidth: 24
    implicitHeight: 20
    hoverEnabled: true
    Accessible.name: help
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 500

    contentItem: SymbolImage {
        name: button.symbol
        size: 11
        font.weight: Font.DemiBold
        color: button.ink
    }
}
