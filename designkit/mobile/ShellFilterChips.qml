pragma ComponentBehavior: Bound
// A row of capsule chips hugging the leading edge: the chips whose value
// equals `selection` are filled with the tint at 0.35; every chip has a
// 1-point outline. A tap writes the chip's value into `selection` (no
// animation of its own).
//   ShellFilterChips { selection: page.filter; onSelectionChanged: page.filter = selection
//       options: [{ label: "All", value: "all" }, { label: "Busy", value: "busy" }] }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: chips

    // The selected value; default none.
    property var selection
    // Options { label, value }, left to right.
    property var options: []
    // Default: the system blue of the scheme.
    property color tint: MobileGlass.systemColor("blue", chips.Environment.colorScheme === "dark")

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 6
        Repeater {
            model: chips.options
            delegate: Item {
                id: chip
                required property var modelData
                required property int index
                readonly property bool selected: MobileGlass.sameValue(modelData.value, chips.selection)

                objectName: "chip" + index
                implicitWidth: label.implicitWidth + 20
                implicitHeight: Math.max(32, label.implicitHeight)
                containmentMask: HitShape { target: chip; shape: "capsule" }
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label ?? ""
                Accessible.selected: selected
                Accessible.onPressAction: MobileGlass.write(chips, "selection", modelData.value)

                Rectangle {
                    objectName: "fill"
                    anchors.fill: parent
                    radius: height / 2
                    antialiasing: true
                    color: chip.selected ? Glass.opacity(chips.tint, 0.35) : "transparent"
                    border.width: 1
                    border.color: Glass.opacity(chips.ForegroundStyle.secondary, 0.35)
                }
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: chip.modelData.label ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: TextStyles.caption
                    font.weight: Font.DemiBold
                    color: chips.ForegroundStyle.primary
                }
                TapHandler {
                    onTapped: MobileGlass.write(chips, "selection", chip.modelData.value)
                }
            }
        }
    }
}
