// One icon button of a glass capsule (stack, floating bar): a symbol centred
// in a fixed rectangle, all of which takes the tap. `item` is the shared
// item value: { systemImage, action } (action optional).
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: button

    // { systemImage: string, action: function (optional) }
    property var item: ({})
    // Symbol size in points; default 17.
    property real symbolSize: 17

    Accessible.role: Accessible.Button
    Accessible.name: button.item.systemImage ?? ""
    Accessible.onPressAction: button.trigger()

    function trigger() {
        if (typeof button.item.action === "function") button.item.action()
    }

    SymbolImage {
        anchors.centerIn: parent
        name: button.item.systemImage ?? ""
        size: button.symbolSize
        color: button.ForegroundStyle.primary
    }
    TapHandler {
        onTapped: button.trigger()
    }
}
