// The top-left back affordance over full-bleed content: a round chevron
// button, or, with a title, a capsule with the chevron and the title. Both
// are 40 points tall.
//   GlassBackChip { title: "Library"; onClicked: stack.pop() }
import QtQuick
import Orvia.platform
import Orvia.theme
import Orvia.glass

Item {
    id: chip

    // Absent (undefined, the default): the round form; any text, even
    // empty, gives the capsule.
    property var title
    readonly property bool titled: title !== undefined && title !== null

    signal clicked()

    implicitWidth: titled ? capsule.implicitWidth : 40
    implicitHeight: 40

    GlassCircleButton {
        objectName: "round"
        visible: !chip.titled
        anchors.fill: parent
        systemImage: "chevron.left"
        size: 40
        onClicked: chip.clicked()
    }
    Item {
        id: capsule
        objectName: "capsule"
        visible: chip.titled
        anchors.fill: parent
        implicitWidth: row.implicitWidth + 12 + 15
        containmentMask: HitShape { target: capsule; shape: "capsule" }
        Accessible.role: Accessible.Button
        Accessible.name: chip.titled ? String(chip.title) : ""
        Accessible.onPressAction: chip.clicked()

        LiquidGlass {
            anchors.fill: parent
            shape: "capsule"
            interactive: true
        }
        Row {
            id: row
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.left"
                size: 15
                color: chip.ForegroundStyle.primary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.titled ? String(chip.title) : ""
                textFormat: Text.PlainText
                font.pixelSize: TextStyles.subheadline
                font.weight: Font.DemiBold
                color: chip.ForegroundStyle.primary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        TapHandler {
            enabled: chip.titled
            onTapped: chip.clicked()
        }
    }
}
