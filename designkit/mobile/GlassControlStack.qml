pragma ComponentBehavior: Bound
// The map-edge pill: icon buttons stacked top to bottom in one glass capsule,
// hairlines between them. Each item is `width` wide and `width` + 4 high.
//   GlassControlStack { width: 48
//       items: [{ systemImage: "car.fill", action: () => map.drive() },
//               { systemImage: "location.fill" }] }
import QtQuick
import Orvia.theme
import Orvia.glass

Item {
    id: stack

    // Items { systemImage, action } shown top to bottom.
    property var items: []

    implicitWidth: 48
    implicitHeight: column.implicitHeight

    LiquidGlass {
        anchors.fill: parent
        shape: "capsule"
        interactive: true
    }
    Column {
        id: column
        width: stack.width
        Repeater {
            model: stack.items
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                GlassIconButton {
                    width: stack.width
                    height: stack.width + 4
                    item: entry.modelData
                }
                Rectangle {
                    objectName: "divider"
                    visible: entry.index < stack.items.length - 1
                    x: (stack.width - width) / 2
                    width: stack.width * 0.55
                    height: visible ? 1 : 0
                    color: Glass.opacity(stack.ForegroundStyle.primary, 0.2)
                }
            }
        }
    }
}
