pragma ComponentBehavior: Bound
// The floating pill tab bar: three to five items in one glass capsule, the
// selected one white on a tinted glass highlight. A tap writes the item's
// index into `selection` under the 0.5 / 0.85 spring; the owner follows
// `selectionChanged`. A selection outside the items lights none.
//   GlassTabBar { selection: page.tab; onSelectionChanged: page.tab = selection
//       items: [{ systemImage: "map.fill", label: "Maps" }, { systemImage: "clock.fill" }] }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: bar

    // Index of the selected item; default 0.
    property int selection: 0
    // Items { systemImage, label (optional) }, left to right.
    property var items: []
    // Default: the system blue of the scheme.
    property color tint: MobileGlass.systemColor("blue", bar.Environment.colorScheme === "dark")

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 8

    // Set while a tap writes the selection, so only taps animate.
    QtObject {
        id: tap
        property bool animating: false
    }
    function select(index: int) {
        tap.animating = true
        MobileGlass.write(bar, "selection", index)
        tap.animating = false
    }

    LiquidGlass {
        anchors.fill: parent
        shape: "capsule"
    }
    Row {
        id: row
        x: 4
        y: 4
        spacing: 2
        Repeater {
            model: bar.items
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                readonly property bool selected: MobileGlass.isSelected(index, bar.selection, bar.items.length)
                readonly property bool hasLabel: (modelData.label ?? "") !== ""

                objectName: "tab" + index
                implicitWidth: Math.max(58, content.implicitWidth) + 12
                implicitHeight: content.implicitHeight + 16
                anchors.verticalCenter: row.verticalCenter
                containmentMask: HitShape { target: tab; shape: "capsule" }
                Accessible.role: Accessible.PageTab
                Accessible.name: hasLabel ? modelData.label : modelData.systemImage
                Accessible.selected: selected
                Accessible.onPressAction: bar.select(index)

                LiquidGlass {
                    objectName: "highlight"
                    anchors.fill: parent
                    shape: "capsule"
                    tint: bar.tint
                    opacity: tab.selected ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        enabled: tap.animating
                        MobileSpring { response: 0.5; dampingFraction: 0.85 }
                    }
                }
                Column {
                    id: content
                    anchors.centerIn: parent
                    spacing: 3
                    readonly property color ink: tab.selected ? "white" : bar.ForegroundStyle.primary
                    SymbolImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: tab.modelData.systemImage ?? ""
                        size: 17
                        color: content.ink
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: tab.hasLabel
                        width: Math.min(implicitWidth, tab.width - 12)
                        text: tab.modelData.label ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.caption2
                        font.weight: Font.DemiBold
                        color: content.ink
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                TapHandler {
                    onTapped: bar.select(tab.index)
                }
            }
        }
    }
}
