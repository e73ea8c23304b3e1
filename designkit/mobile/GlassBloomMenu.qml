pragma ComponentBehavior: Bound
// A floating clear-glass bar of icon buttons whose last button, an ellipsis,
// blooms the bar into a vertical glass menu of labelled actions with a close
// row at its foot; choosing an action runs it and folds the menu back, the
// close row folds it without one. Both forms grow from the bottom centre on
// the 0.36 / 0.8 spring. Place it by its bottom centre.
//   GlassBloomMenu { barItems: [{ systemImage: "plus" }]
//       actions: [{ title: "Share", systemImage: "square.and.arrow.up", action: share }] }
import QtQuick
import Orvia.theme
import Orvia.glass

Item {
    id: menu

    // Items { systemImage, action } of the closed bar, before the ellipsis.
    property var barItems: []
    // Rows { title, systemImage, action }, top to bottom.
    property var actions: []
    // Default "Close".
    property string closeTitle: qsTr("Close")
    // Whether the menu is bloomed; only its own buttons change it.
    readonly property bool open: bloom.open
    readonly property real bloomResponse: 0.36
    readonly property real bloomDamping: 0.8

    implicitWidth: open ? panel.implicitWidth : bar.implicitWidth
    implicitHeight: open ? panel.implicitHeight : bar.implicitHeight

    QtObject {
        id: bloom
        objectName: "bloomState"
        property bool open: false
        function toggle() { open = !open }
    }
    function choose(entry: var) {
        if (typeof entry.action === "function") entry.action()
        bloom.toggle()
    }

    GlassGroup {
        anchors.fill: parent
        implicitWidth: 0
        implicitHeight: 0
        spacing: 10

        GlassFloatingBar {
            id: bar
            objectName: "bar"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            variant: OrviaGlassVariant.Clear
            items: menu.barItems.concat([{ systemImage: "ellipsis", action: () => bloom.toggle() }])
            opacity: menu.open ? 0 : 1
            visible: opacity > 0.001
            enabled: !menu.open
            transform: Scale {
                origin.x: bar.width / 2
                origin.y: bar.height
                xScale: barScale.value
                yScale: barScale.value
            }
            QtObject {
                id: barScale
                property real value: menu.open ? 1.25 : 1
                Behavior on value { MobileSpring { response: menu.bloomResponse; dampingFraction: menu.bloomDamping } }
            }
            Behavior on opacity { MobileSpring { response: menu.bloomResponse; dampingFraction: menu.bloomDamping } }
        }

        Item {
            id: panel
            objectName: "panel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            implicitWidth: 190
            implicitHeight: rows.implicitHeight + 16
            width: implicitWidth
            height: implicitHeight
            opacity: menu.open ? 1 : 0
            visible: opacity > 0.001
            enabled: menu.open
            transform: Scale {
                origin.x: panel.width / 2
                origin.y: panel.height
                xScale: panelScale.value
                yScale: panelScale.value
            }
            QtObject {
                id: panelScale
                property real value: menu.open ? 1 : 0.62
                Behavior on value { MobileSpring { response: menu.bloomResponse; dampingFraction: menu.bloomDamping } }
            }
            Behavior on opacity { MobileSpring { response: menu.bloomResponse; dampingFraction: menu.bloomDamping } }

            LiquidGlass {
                anchors.fill: parent
                radius: 24
            }
            Column {
                id: rows
                y: 8
                Repeater {
                    model: menu.actions
                    delegate: BloomMenuRow {
                        required property var modelData
                        systemImage: modelData.systemImage ?? ""
                        title: modelData.title ?? ""
                        onChosen: menu.choose(modelData)
                    }
                }
                Rectangle {
                    objectName: "divider"
                    width: 150
                    height: 1
                    color: Glass.opacity(menu.ForegroundStyle.primary, 0.15)
                }
                BloomMenuRow {
                    objectName: "closeRow"
                    systemImage: "xmark"
                    title: menu.closeTitle
                    onChosen: bloom.toggle()
                }
            }
        }
    }
}
