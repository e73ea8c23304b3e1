// The composer's paper-clip. Live (an attach action is set): a button in a
// frame that takes clicks (44 by 44 in the simple bar, at least 32 by 44 in
// the full bar). Otherwise decoration: 32 by 32 in the simple bar, the bare
// symbol in the full bar.
import QtQuick
import Orvia.platform
import Orvia.theme

Item {
    id: attach

    // Default false (the full bar).
    property bool simple: false
    // function(), or null (default) for a decoration.
    property var action: null

    readonly property bool live: action !== null && action !== undefined
    readonly property real symbolSize: simple ? 18 : 14

    implicitWidth: simple ? (live ? 44 : 32) : (live ? Math.max(32, symbol.implicitWidth) : symbol.implicitWidth)
    implicitHeight: simple ? (live ? 44 : 32) : (live ? 44 : symbol.implicitHeight)
    Accessible.role: live ? Accessible.Button : Accessible.Graphic
    Accessible.name: live ? qsTr("Attach") : ""
    Accessible.onPressAction: attach.run()

    function run() {
        const act = attach.action
        if (attach.live) act()
    }

    SymbolImage {
        id: symbol
        anchors.centerIn: parent
        name: "paperclip"
        size: attach.symbolSize
        color: attach.ForegroundStyle.secondary
    }
    TapHandler {
        enabled: attach.live
        onTapped: attach.run()
    }
}
