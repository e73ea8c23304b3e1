pragma ComponentBehavior: Bound
// A segmented control on glass: segments in a capsule, the selected one on
// its own brighter pane. Selection is by value: segments with equal values
// light together. A tap writes the segment's value into `selection` under
// the 0.5 / 0.85 spring; the owner follows `selectionChanged`.
//   GlassSegmented { selection: page.mode; onSelectionChanged: page.mode = selection
//       segments: [{ title: "Chat", value: "chat" }, { title: "Media", value: "media" }] }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass
import Orvia.mobile

Item {
    id: control

    // The chosen value; default none.
    property var selection
    // Segments { title, systemImage (optional), value }, left to right.
    property var segments: []

    implicitWidth: row.implicitWidth + 6
    implicitHeight: row.implicitHeight + 6

    QtObject {
        id: tap
        property bool animating: false
    }
    function select(value: var) {
        tap.animating = true
        MobileGlass.write(control, "selection", value)
        tap.animating = false
    }

    LiquidGlass {
        anchors.fill: parent
        shape: "capsule"
    }
    Row {
        id: row
        x: 3
        y: 3
        spacing: 2
        Repeater {
            model: control.segments
            delegate: Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: MobileGlass.sameValue(modelData.value, control.selection)

                objectName: "segment" + index
                implicitWidth: content.implicitWidth + 32
                implicitHeight: content.implicitHeight + 14
                containmentMask: HitShape { target: segment; shape: "capsule" }
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title ?? ""
                Accessible.checked: selected
                Accessible.onPressAction: control.select(modelData.value)

                LiquidGlass {
                    objectName: "highlight"
                    anchors.fill: parent
                    shape: "capsule"
                    opacity: segment.selected ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        enabled: tap.animating
                        MobileSpring { response: 0.5; dampingFraction: 0.85 }
                    }
                }
                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: 5
                    readonly property color ink: segment.selected ? control.ForegroundStyle.primary
                                                                  : control.ForegroundStyle.secondary
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: (segment.modelData.systemImage ?? "") !== ""
                        name: segment.modelData.systemImage ?? ""
                        size: TextStyles.footnote
                        color: content.ink
                    }
                    Text {
                        text: segment.modelData.title ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: TextStyles.subheadline
                        font.weight: Font.DemiBold
                        color: content.ink
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                TapHandler {
                    onTapped: control.select(segment.modelData.value)
                }
            }
        }
    }
}
